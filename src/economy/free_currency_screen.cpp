/*
 * Runs the screen offered to a player short of money or gold: two tabs, each with its ladder, a
 * message panel, and the grants that change the save. TryToPreLoad picks the tab, and
 * lay_out_ladder builds its ladder anew, asking Check_Roadmaps whether a new day calls for a
 * refresh. Whether closing a message also closes the screen depends on flags that InfoRoadmap and
 * TryToCloseStore set and CloseUIPurchasingInfo reads. Opening raises the shared
 * is_ui_window_opened flag, and close lowers it before destroying the screen.
 */
#include "economy/free_currency_screen.h"

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/time/local_time.h"
#include "core/utility/activity_log.h"
#include "core/weapons/menu_weapon.h"
#include "core/weapons/weapon_table.h"
#include "economy/consumable_counter.h"
#include "economy/energy_bar.h"
#include "economy/prize.h"
#include "economy/video_ladder.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr std::string_view day_stamp_key = "ROADMAP_DATE";

// Month first, padded with zeros: 7 March 2024 is 03/07/2024. Stamps are saved in this form, so
// changing it makes the saved ones unreadable.
std::string day_stamp(std::chrono::year_month_day day) {
    return format("{:02}/{:02}/{:04}", static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                  static_cast<int>(day.year()));
}

std::optional<std::chrono::year_month_day> parse_day_stamp(const std::string& stamp) {
    const std::vector<std::string> parts = split(stamp, '/');
    if (parts.size() != 3) return {};
    const auto number = [&](std::size_t part) { return parse_int(parts[part]).value_or(0); };
    const std::chrono::year_month_day day = std::chrono::year(number(2)) / number(0) / number(1);
    // A part that isn't a number counts as 0, which is no valid month or day. Writing the day back
    // and comparing also refuses looser forms such as 3/7/2024, and numbers that changed when
    // narrowed to a month or day.
    if (!day.ok() || day_stamp(day) != stamp) return {};
    return day;
}

}  // namespace

void CWStoreKit_Base::describe(Schema& schema) {
    schema.field("coins_text", &CWStoreKit_Base::coins_text);
    schema.field("golds_text", &CWStoreKit_Base::golds_text);
    schema.field("banner_text", &CWStoreKit_Base::banner_text);
    schema.field("gold_tab_mark", &CWStoreKit_Base::gold_tab_mark);
    schema.field("money_tab_mark", &CWStoreKit_Base::money_tab_mark);
    schema.field("item_RoadMap_Gold", &CWStoreKit_Base::item_RoadMap_Gold);
    schema.field("item_RoadMap_Money", &CWStoreKit_Base::item_RoadMap_Money);
    schema.field("list", &CWStoreKit_Base::list);
    schema.field("ui_purchasing_process", &CWStoreKit_Base::ui_purchasing_process);
    schema.field("ui_purchasing_btn_close", &CWStoreKit_Base::ui_purchasing_btn_close);
    schema.field("ui_purchasing_mensaje_title", &CWStoreKit_Base::ui_purchasing_mensaje_title);
    schema.field("ui_purchasing_mensaje", &CWStoreKit_Base::ui_purchasing_mensaje);
    schema.message("show_gold_tab", &CWStoreKit_Base::show_gold_tab);
    schema.message("show_money_tab", &CWStoreKit_Base::show_money_tab);
    schema.message("TryToCloseStore", &CWStoreKit_Base::TryToCloseStore);
}

Ref<CWStoreKit_Base> CWStoreKit_Base::find_or_create() {
    if (const Ref<CWStoreKit_Base> existing = find_component<CWStoreKit_Base>()) return existing;
    const Ref<Object> screen = instantiate("Prefabs/ui_free_currency");
    return screen ? screen->component<CWStoreKit_Base>() : nullptr;
}

void CWStoreKit_Base::TryToPreLoad(int tipo, const Ref<Object>& obj) {
    // Any tipo other than money_shortage shows gold, so exactly one of the two flags is set.
    show_money_packs = tipo == money_shortage;
    show_gold_packs = !show_money_packs;
    banner_text->set_text(show_money_packs ? load_language().gettext("NO ENOUGH MONEY")
                                           : load_language().gettext("NO ENOUGH GOLD"));
    // Before the start, setting the flags is enough: on_start lays out the ladder from them, and
    // doing it here too would build it twice.
    if (has_started()) lay_out_ladder();
    cinderwake().is_ui_window_opened = true;
    if (obj) obj->set_active(false);
}

void CWStoreKit_Base::on_start() {
    UpdateValueMoney();
    lay_out_ladder();
}

void CWStoreKit_Base::choose_tab(bool gold) {
    show_gold_packs = gold;
    show_money_packs = !gold;
    lay_out_ladder();
}

void CWStoreKit_Base::lay_out_ladder() {
    gold_tab_mark->set_active(show_gold_packs);
    money_tab_mark->set_active(show_money_packs);
    // The old ladder has to go, or each change of tab would add another to the list.
    if (ladder) ladder->destroy();
    ladder = instantiate(show_gold_packs ? item_RoadMap_Gold : item_RoadMap_Money, list);
    const Ref<CWStoreKit_Item_Roadmap> item = ladder->component<CWStoreKit_Item_Roadmap>();
    item->screen = this;
    // A second question on the same day gets false, so a true answer has to be acted on here.
    if (Check_Roadmaps()) item->TryToRefreshRoadMap();
    item->ActivateRoadMap(show_gold_packs ? Ladder::GOLD : Ladder::MONEY);
}

bool CWStoreKit_Base::Check_Roadmaps() {
    // The local calendar day, so a new one begins at local midnight.
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(local_now()));
    const std::string stamp = preferences().get_text(day_stamp_key);
    const auto last_reset = parse_day_stamp(stamp);
    if (!preferences().has(day_stamp_key)) {
        log_warning("[Check_Roadmaps] new date:{}", day_stamp(today));
    } else if (!last_reset) {
        log_error("[Check_RoadMap] No se ha podido parsear esta fecha: {}", stamp);
    }
    // Written on every call, and only after the old stamp has been read. A stamp of yesterday, or
    // one that can't be parsed, gives true; today's gives false.
    preferences().set_text(day_stamp_key, day_stamp(today));
    return !last_reset || *last_reset < today;
}

void CWStoreKit_Base::OpenUIPurchasingInfo(const std::string& title, const std::string& mensaje,
                                           bool botoncloseactivo, bool traducir) {
    // With traducir, both texts are looked up in the language tables; without it they are shown as
    // they stand.
    ui_purchasing_mensaje_title->set_text(traducir ? load_language().gettext(title) : title);
    ui_purchasing_mensaje->set_text(traducir ? load_language().gettext(mensaje) : mensaje);
    ui_purchasing_process->set_active(true);
    ui_purchasing_btn_close->set_active(botoncloseactivo);
}

void CWStoreKit_Base::CloseUIPurchasingInfo() {
    ui_purchasing_process->set_active(false);
    if (bPurchasedCompleted && wantToCloseStore) close();
}

void CWStoreKit_Base::InfoRoadmap(const std::string& message) {
    bPurchasedCompleted = bPopUp = true;
    OpenUIPurchasingInfo("PURCHASE SUCCESFULLY", message, true, true);
}

void CWStoreKit_Base::GetGiftFromNews(const std::string& reward) {
    OpenUIPurchasingInfo("YOU HAVE A GIFT!", reward, true, true);
}

// After InfoRoadmap, the first call finds bPopUp raised, so wantToCloseStore is false and just the
// message goes. The next call finds it lowered and closes the screen. bPopUp therefore has to be
// read before it is lowered.
void CWStoreKit_Base::TryToCloseStore() {
    bPurchasedCompleted = true;
    wantToCloseStore = !bPopUp;
    bPopUp = false;
    CloseUIPurchasingInfo();
}

void CWStoreKit_Base::close() {
    object().set_active(false);
    // If the bar opened this screen, it has a back button of its own to put away.
    if (const Ref<HeartsControl> bar = find_component<HeartsControl>()) bar->close_opened_window();
    // Lowered after the bar has put its window away, so nothing that call does to the two flags
    // lasts.
    cinderwake().is_ui_window_opened = cinderwake().press_android_button = false;
    if (const Ref<MenuWeaponDisplay> menu = find_component<MenuWeaponDisplay>())
        menu->receive("create_weapons");
    object().destroy();
}

void CWStoreKit_Base::UpdateValueMoney() {
    if (!coins_text || !golds_text) return;
    coins_text->set_number(SaveLoadData::loadInt(save_key::money));
    golds_text->set_number(SaveLoadData::loadInt(save_key::gold));
}

// The total is read back from the save, so the payment has to come before the display and the log
// line.
void CWStoreKit_Base::AddGold(int amount) {
    pay_prize(Prize::gold, amount);
    UpdateValueMoney();
    screen_capture().logger_add_line(format("AHORA TIENES {} DE ORO", SaveLoadData::loadInt(save_key::gold)));
}

void CWStoreKit_Base::AddMoney(int amount) {
    pay_prize(Prize::money, amount);
    UpdateValueMoney();
    screen_capture().logger_add_line(
        format("AHORA TIENES {} DE DINERO", SaveLoadData::loadInt(save_key::money)));
}

// The kind decides which arguments count: a consumable ignores level, and a weapon ignores count.
void CWStoreKit_Base::PurchaseWeapon(int id, int count, int level) {
    const int kind = weapons_manager().is_primary[id];
    if (kind == WeaponKind::consumable) {
        const std::string& key = weapons_manager().arma_prefab_name[id];
        // With 5 saved and a count of 3, 8 is saved. Nothing is equipped or unlocked.
        return SaveLoadData::saveInt(key, SaveLoadData::loadInt(key) + count);
    }
    if (kind == WeaponKind::primary) {
        weapons_manager().id_arma_primaria = weapons_manager().id_arma_selected = id;
        SaveLoadData::saveInt(save_key::primary_weapon, id);
    } else {
        weapons_manager().id_arma_secundaria = id;
        SaveLoadData::saveInt(save_key::secondary_weapon, id);
    }
    SaveLoadData::saveInt(save_key::selected_weapon, id);
    SaveLoadData::saveInt(save_key::weapon_unlocked(id), 1);
    // A level of 0 or less leaves the saved stats as they are.
    if (level <= 0) return;
    for (const WeaponStat stat : weapon_stats) SaveLoadData::saveInt(save_key::weapon_level(id, stat), level);
}

// PurchaseWeapon doesn't call this itself, so counters on show need it after a consumable is
// granted.
void CWStoreKit_Base::UpdateConsumiblesUI() {
    ui_consumibles::update_all();
}

}  // namespace ashfall
