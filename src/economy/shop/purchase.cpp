/*
 * Takes a purchase from question to payment, and equips owned weapons. purchase_weapon asks,
 * purchase_weapon_2 compares the balance with price(), and complete_purchase charges and hands
 * over the goods. The offer and its reduced price come from the last update_weapon_texts, so that
 * must have run for the current weapon before price() is used.
 */
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "core/weapons/weapon_table.h"
#include "economy/currency_counters.h"
#include "economy/free_currency_screen.h"
#include "economy/offers/offers.h"
#include "economy/prize.h"
#include "economy/shop/shortage.h"
#include "economy/shop/weapon_shop.h"
#include "frontend/widgets/interface_sound.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"
#include "services/metrics.h"

namespace ashfall {
namespace {

constexpr int missiles_in_a_pack = 20;

}  // namespace

bool WeaponShopControl::is_owned() const {
    return SaveLoadData::loadInt(save_key::weapon_unlocked(ID_WEAPON)) == 1;
}

int WeaponShopControl::pack_size() const {
    // Missiles come in packs of 20; the other consumables share the configured size.
    return ID_WEAPON == WeaponId::missiles ? missiles_in_a_pack : cinderwake().shop_pack_consumibles_count;
}

const AshfallOffer* WeaponShopControl::offer() const {
    // isoferta is set only while a picked offer matches the weapon, so callers can take null to
    // mean the normal price.
    return isoferta ? offers_manager().GetOfferToShow() : nullptr;
}

WeaponShopControl::Price WeaponShopControl::price() const {
    const AshfallOffer* sale = offer();
    // Only a custom price brings its own currency. A percentage offer is still paid in the
    // weapon's usual one.
    return {sale ? preciofinalconoferta : weapons_manager().price[ID_WEAPON],
            sale && sale->CustomCoin ? sale->MoneyOrGold : weapons_manager().ismoneyorgold[ID_WEAPON]};
}

void WeaponShopControl::purchase_weapon() {
    // While this is set, move_by ignores the arrows, so the weapon cannot change under the open
    // question.
    cinderwake().is_ui_window_opened = true;
    ui_confirmar_compra->set_active(true);
    const std::string& name = weapons_manager().arma_name[ID_WEAPON];
    const std::string opening = is_consumable()
                                    ? format("{}{}", load_language().gettext("Do you want to buy "),
                                             load_language().counted("items of", pack_size()))
                                    : load_language().gettext("Do you want to buy the weapon ");
    question_text->set_text(format("{} {}?", opening, weapons_manager().shown_name(ID_WEAPON)));
    screen_capture().logger_add_line(format("QUIERES COMPRAR EL ARMA {}?", name));
}

void WeaponShopControl::close_purchase_question() {
    ui_confirmar_compra->set_active(false);
    cinderwake().is_ui_window_opened = false;
}

void WeaponShopControl::purchase_weapon_2() {
    close_purchase_question();
    const Price asked = price();
    // A balance equal to the price is enough: 500 buys a weapon that costs 500.
    if ((!is_consumable() && is_owned()) || balance_in(asked.currency) < asked.amount)
        return show_shortage_of(asked.currency);
    complete_purchase(asked);
}

void WeaponShopControl::complete_purchase(Price paid) {
    // isoferta is still true until the redraw below, so offer() keeps giving the sale for the
    // metrics and the upgrade level. Calling update_weapon_texts any earlier would lose both.
    aceptastelaoferta = true;
    paid.currency == Currency::money ? moneycontroller->restacoins(paid.amount, false)
                                     : goldcontroller->restacoins(paid.amount, false);
    if (offer()) metricas().flurry_logOfertaOneTime();
    // Without an offer the upgrade level passed is 0.
    CWStoreKit_Base::PurchaseWeapon(ID_WEAPON, pack_size(), offer() ? offer()->WeaponUpgradeLevel : 0);
    // The launcher brings its first missiles along, in the general pack size and not the 20 of a
    // bought missile pack.
    if (ID_WEAPON == WeaponId::missile_launcher)
        pay_prize(Prize::missiles, cinderwake().shop_pack_consumibles_count);

    if (ID_WEAPON == WeaponId::top_primary) SaveLoadData::saveInt(save_key::owns_top_primary, 1);

    instantiate("Prefabs/fireExplosionFX", is_consumable() ? consumable_effect_point : weapon_effect_point);
    play_interface_sound(purchase_sound);
    // Comes after the purchase, so that the buttons and price follow the new ownership and the
    // offer is dropped.
    update_weapon_texts();

    const std::string& name = weapons_manager().arma_name[ID_WEAPON];
    metricas().flurry_logCompraArma();
    metricas().add_compra_arma_to_file(name, paid.amount);
    screen_capture().logger_add_line(format("HAS COMPRADO EL ARMA {}", name));
}

void WeaponShopControl::select_weapon() {
    if (!is_owned()) return;
    // The open carousel decides which slot is filled; anything but the primary one fills the
    // secondary slot. The slot and the selected weapon are changed in memory and in the save
    // alike, so that the two agree.
    const bool is_primary = isselectprimary == WeaponKind::primary;
    (is_primary ? weapons_manager().id_arma_primaria : weapons_manager().id_arma_secundaria) =
        weapons_manager().id_arma_selected = ID_WEAPON;
    SaveLoadData::saveInt(is_primary ? save_key::primary_weapon : save_key::secondary_weapon, ID_WEAPON);
    SaveLoadData::saveInt(save_key::selected_weapon, ID_WEAPON);
    // Moves the equipped mark to this weapon and hides its select button.
    update_weapon_texts();
}

}  // namespace ashfall
