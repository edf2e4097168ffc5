/*
 * Redraws the shop for the weapon in ID_WEAPON. update_weapon_texts first settles whether the
 * weapon is on offer, owned or locked, then hands over to the show methods. Their order matters:
 * isoferta must be set before offer() is asked, and show_offer works out the reduced price that
 * show_price then reads through price().
 */
#include <algorithm>

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "economy/offers/offers.h"
#include "economy/prize.h"
#include "economy/shop/weapon_sheet.h"
#include "economy/shop/weapon_shop.h"
#include "economy/upgrades/capacity_caption.h"
#include "platform/base/text.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr int money_gradient = 0;
constexpr int gold_gradient = 2;
constexpr int plain_gradient = 5;
constexpr int superzombies_in_a_region = 4;
constexpr int superzombies_in_all = 18;

std::string_view icon_of_consumable(int id) {
    switch (id) {
        case WeaponId::slow_motion: return prize_icon(Prize::slow_motion);
        case WeaponId::hollow_bullets: return prize_icon(Prize::hollow_bullets);
        case WeaponId::missiles: return prize_icon(Prize::missiles);
        case WeaponId::radar_cells: return prize_icon(Prize::radar_cells);
        // Other ids give an empty name, at which show_consumable hides the icon.
        default: return {};
    }
}

int superzombies_reached() {
    int reached = 0;
    for (int region = 1; region <= final_region; ++region) {
        const int last =
            SaveLoadData::loadInt(save_key::last_unlocked_mission(region, MissionType::superzombie));
        // Each region counts for at most 4, so a high number in one cannot make up for another:
        // saved values of 6 and 2 add 4 and 2.
        reached += std::min(last, superzombies_in_a_region);
    }
    return reached;
}

}  // namespace

void WeaponShopControl::update_weapon_texts() {
    const bool is_offered = offers_manager().offersLoaded && offers_manager().GetOfferToShow() &&
                            offers_manager().GetOfferToShow()->WeaponID == ID_WEAPON;
    // Once an offer has been on display this stays true, even after the player moves on to another
    // weapon.
    ofertalanzada = ofertalanzada || is_offered;
    // After a purchase aceptastelaoferta is set, so the next redraw drops the offer and its price.
    isoferta = is_offered && !aceptastelaoferta;
    // A weapon on offer counts as available, so it can be bought even when its region is not open
    // yet.
    const bool has_current = is_consumable() || is_owned() || isoferta;
    const bool is_locked = !has_current && !weapons_manager().CheckRegionAvailability(ID_WEAPON);

    texto_change->UpdateText(ID_WEAPON);
    name_text->set_text(weapons_manager().shown_name(ID_WEAPON));
    description_text->set_text(load_language().gettext(weapons_manager().weapon_description[ID_WEAPON]));
    description_text->set_enabled(!is_consumable());
    show_buttons(is_locked);
    show_offer();
    show_price();
    show_region(is_locked);
    show_cutter_goal();

    weapons_manager().update_parameters_shop(ID_WEAPON);
    // The offered level is applied after the weapon's own parameters and before the sheet is
    // shown. At level 0 this step is skipped.
    if (isoferta && offer()->WeaponUpgradeLevel > 0)
        weapons_manager().update_parameters_shop_for_offerts(ID_WEAPON, offer()->WeaponUpgradeLevel);
    is_consumable() ? show_consumable() : weapon_sheet->show(ID_WEAPON, has_current);
}

void WeaponShopControl::show_buttons(bool is_locked) {
    // A consumable never counts as owned here, so it can be bought again and again. Exactly one of
    // the equipped mark, select button, buy button and locked sign is active, because a weapon
    // that is owned is never locked.
    const bool owned = !is_consumable() && is_owned();
    const bool equipped = owned && (ID_WEAPON == weapons_manager().id_arma_primaria ||
                                    ID_WEAPON == weapons_manager().id_arma_secundaria);
    equipped_mark->set_active(equipped);
    select_button->set_active(owned && !equipped);
    buy_button->set_active(!owned && !is_locked);
    locked_sign->set_active(is_locked);

    buy_text->set_text(is_consumable() ? load_language().counted("BUY # ITEMS", pack_size())
                                       : load_language().gettext("COMPRAR"));
}

void WeaponShopControl::show_offer() {
    const AshfallOffer* sale = offer();
    sale_badge->set_active(sale != nullptr);
    if (!sale) return;
    const int full_price = weapons_manager().price[ID_WEAPON];
    // Kept in a field because price() reads it both for display and for payment. Without a sale it
    // keeps its old value, which price() then ignores.
    preciofinalconoferta = sale->price_instead_of(full_price);
    // A custom price may be in another currency than the weapon's own, so the old price is not put
    // beside it.
    old_price_text->object().set_active(!sale->CustomCoin);
    old_price_text->set_number(full_price);
    percentage_text->set_text(format("{}%", sale->PercentageOffered));
    // Levels are stored from 0 and shown from 1: a stored 2 reads as 3.
    offer_level_text->set_text(format("{}+{} {}", load_language().gettext("WEAPON"),
                                      load_language().gettext("FREE UPGRADE LEVEL"),
                                      sale->WeaponUpgradeLevel + 1));
}

void WeaponShopControl::show_price() {
    // A weapon that the player owns is not for sale, so it shows no price.
    const bool for_sale = is_consumable() || !is_owned();
    const Price asked = price();
    const bool in_money = asked.currency == Currency::money;
    const bool in_gold = asked.currency == Currency::gold;
    price_text->object().set_active(for_sale);
    // The amount is set for an owned weapon too, but its text is hidden by the line above.
    price_text->set_number(asked.amount);
    // Any currency other than money or gold gets the plain gradient, and neither icon is shown for
    // it.
    price_text->gradient = in_money ? money_gradient : in_gold ? gold_gradient : plain_gradient;
    money_icon->set_active(for_sale && in_money);
    gold_icon->set_active(for_sale && in_gold);
}

void WeaponShopControl::show_region(bool is_locked) {
    const std::string region = weapons_manager().shown_region(ID_WEAPON);
    region_panel->set_active(!region.empty());
    // A locked weapon shows only the first character of its region. An empty region is harmless
    // here, since substr(0, 1) then gives an empty string and the panel is hidden.
    region_text->set_text(
        is_locked ? format(" {} {}", load_language().gettext("REGION_LOCKED"), region.substr(0, 1)) : region);
}

void WeaponShopControl::show_consumable() {
    // One name serves twice: as the save key of the stock, and with "description" added as the key
    // of the text.
    const std::string& key = weapons_manager().arma_prefab_name[ID_WEAPON];
    stock_text->set_number(SaveLoadData::loadInt(key));
    consumable_text->set_text(load_language().gettext(key + "description"));
    const std::string_view icon = icon_of_consumable(ID_WEAPON);
    consumable_icon->set_enabled(!icon.empty());
    if (!icon.empty()) consumable_icon->set_image(icon);
}

void WeaponShopControl::show_cutter_goal() {
    // The text below is set for every weapon, but this decides whether it is seen.
    cutter_panel->set_active(ID_WEAPON == WeaponId::cutter && !cinderwake().MODE_EXTREMEv2);
    cutter_text->set_text(format("{} ({}/{})",
                                 load_language().gettext("GET FREE WHEN COMPLETE ALL SUPERZOMBIES"),
                                 superzombies_reached(), superzombies_in_all));
}

}  // namespace ashfall
