#include "economy/free_currency_screen.h"

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/utility/activity_log.h"
#include "core/weapons/weapon_table.h"
#include "economy/consumable_counter.h"
#include "economy/prize.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace ashfall {

void CWStoreKit_Base::describe(Schema& schema) {
    schema.field("coins_text", &CWStoreKit_Base::coins_text);
    schema.field("golds_text", &CWStoreKit_Base::golds_text);
}

Ref<CWStoreKit_Base> CWStoreKit_Base::find_or_create() {
    if (const Ref<CWStoreKit_Base> existing = find_component<CWStoreKit_Base>()) return existing;
    const Ref<Object> screen = instantiate("Prefabs/ui_free_currency");
    return screen ? screen->component<CWStoreKit_Base>() : nullptr;
}

void CWStoreKit_Base::TryToPreLoad(int tipo, const Ref<Object>& obj) {
    show_money_packs = tipo == money_shortage;
    show_gold_packs = tipo == gold_shortage;
    Cinderwake::is_ui_window_opened = true;
    if (obj) obj->set_active(false);
}

void CWStoreKit_Base::UpdateValueMoney() {
    if (!coins_text || !golds_text) return;
    coins_text->set_number(SaveLoadData::loadInt(save_key::money));
    golds_text->set_number(SaveLoadData::loadInt(save_key::gold));
}

void CWStoreKit_Base::AddGold(int amount) {
    pay_prize(Prize::gold, amount);
    UpdateValueMoney();
    ScreenCapture::logger_add_line(format("AHORA TIENES {} DE ORO", SaveLoadData::loadInt(save_key::gold)));
}

void CWStoreKit_Base::AddMoney(int amount) {
    pay_prize(Prize::money, amount);
    UpdateValueMoney();
    ScreenCapture::logger_add_line(
        format("AHORA TIENES {} DE DINERO", SaveLoadData::loadInt(save_key::money)));
}

void CWStoreKit_Base::PurchaseWeapon(int id, int count, int level) {
    const int kind = WeaponsManager::is_primary[id];
    if (kind == WeaponKind::consumable) {
        const std::string& key = WeaponsManager::arma_prefab_name[id];
        return SaveLoadData::saveInt(key, SaveLoadData::loadInt(key) + count);
    }
    if (kind == WeaponKind::primary) {
        WeaponsManager::id_arma_primaria = WeaponsManager::id_arma_selected = id;
        SaveLoadData::saveInt(save_key::primary_weapon, id);
    } else {
        WeaponsManager::id_arma_secundaria = id;
        SaveLoadData::saveInt(save_key::secondary_weapon, id);
    }
    SaveLoadData::saveInt(save_key::selected_weapon, id);
    SaveLoadData::saveInt(save_key::weapon_unlocked(id), 1);
    if (level <= 0) return;
    for (const WeaponStat stat : weapon_stats) SaveLoadData::saveInt(save_key::weapon_level(id, stat), level);
}

void CWStoreKit_Base::UpdateConsumiblesUI() {
    ui_consumibles::update_all();
}

}  // namespace ashfall
