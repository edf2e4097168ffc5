/*
 * Opens the weapon shop and steers the player's way in and out of it. A wish for a certain weapon,
 * or for the best one, waits in the shared game state while the scene loads, and on_start takes it
 * up once the weapon table and the carousels are there. What a swipe or a step back does depends
 * on whether the category screen is showing; the step back also heeds the open-window flag and the
 * state of the offer.
 */
#include "economy/shop/weapon_shop.h"

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "core/weapons/weapon_table.h"
#include "economy/currency_counters.h"
#include "economy/shop/weapon_sheet.h"
#include "economy/upgrades/capacity_caption.h"
#include "economy/upper_menu.h"
#include "platform/input/input.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "services/metrics.h"

namespace ashfall {

// The id has to be stored before the scene loads, because on_start of the new shop reads it from
// there. An id of 0 counts as no request, and the shop then stays on its categories.
void open_shop_on(int weapon) {
    cinderwake().shop_show_id_weapon = weapon;
    load_scene("tienda");
}

void WeaponShopControl::describe(Schema& schema) {
    using Shop = WeaponShopControl;
    schema.field("arma_pos_ref", &Shop::arma_pos_ref);
    schema.field("arma_pos_ref_Left", &Shop::arma_pos_ref_Left);
    schema.field("arma_pos_ref_Right", &Shop::arma_pos_ref_Right);
    schema.field("default_ease", &Shop::default_ease);
    schema.field("uiuppermenu_prefab", &Shop::uiuppermenu_prefab);
    schema.field("texto_change", &Shop::texto_change);
    schema.field("category_screen", &Shop::category_screen);
    schema.field("description_panel", &Shop::description_panel);
    schema.field("metal_background", &Shop::metal_background);
    schema.field("previous_arrow", &Shop::previous_arrow);
    schema.field("next_arrow", &Shop::next_arrow);
    schema.field("name_text", &Shop::name_text);
    schema.field("description_text", &Shop::description_text);
    schema.field("weapon_sheet", &Shop::weapon_sheet);
    schema.field("buy_button", &Shop::buy_button);
    schema.field("buy_text", &Shop::buy_text);
    schema.field("select_button", &Shop::select_button);
    schema.field("equipped_mark", &Shop::equipped_mark);
    schema.field("locked_sign", &Shop::locked_sign);
    schema.field("price_text", &Shop::price_text);
    schema.field("money_icon", &Shop::money_icon);
    schema.field("gold_icon", &Shop::gold_icon);
    schema.field("ui_confirmar_compra", &Shop::ui_confirmar_compra);
    schema.field("question_text", &Shop::question_text);
    schema.field("sale_badge", &Shop::sale_badge);
    schema.field("old_price_text", &Shop::old_price_text);
    schema.field("percentage_text", &Shop::percentage_text);
    schema.field("offer_level_text", &Shop::offer_level_text);
    schema.field("consumables_panel", &Shop::consumables_panel);
    schema.field("stock_text", &Shop::stock_text);
    schema.field("consumable_text", &Shop::consumable_text);
    schema.field("consumable_icon", &Shop::consumable_icon);
    schema.field("region_panel", &Shop::region_panel);
    schema.field("region_text", &Shop::region_text);
    schema.field("cutter_panel", &Shop::cutter_panel);
    schema.field("cutter_text", &Shop::cutter_text);
    schema.field("weapon_effect_point", &Shop::weapon_effect_point);
    schema.field("consumable_effect_point", &Shop::consumable_effect_point);
    schema.field("purchase_sound", &Shop::purchase_sound);

    // These methods are reached by the text of their names, so a renamed method needs its string
    // looked at separately.
    schema.message("select_primary", &Shop::select_primary);
    schema.message("select_secundary", &Shop::select_secundary);
    schema.message("select_consumibles", &Shop::select_consumibles);
    schema.message("show_next_weapon", &Shop::show_next_weapon);
    schema.message("show_previous_weapon", &Shop::show_previous_weapon);
    schema.message("purchase_weapon", &Shop::purchase_weapon);
    schema.message("purchase_weapon_2", &Shop::purchase_weapon_2);
    schema.message("close_purchase_question", &Shop::close_purchase_question);
    schema.message("select_weapon", &Shop::select_weapon);
    schema.message("Atras", &Shop::Atras);
}

void WeaponShopControl::on_create() {
    load_language().check_language();
    // Atras does nothing while this flag is set, so one left over from an earlier screen would
    // block the way back.
    cinderwake().is_ui_window_opened = false;
}

void WeaponShopControl::on_start() {
    cinderwake().ultima_pantalla_visitada = "WeaponShop Screen";
    show_upper_menu(uiuppermenu_prefab);
    moneycontroller = find_component<moneycontrol>();
    goldcontroller = find_component<goldcontrol>();
    input().gestures.swiped.connect(*this, &WeaponShopControl::OnSwipe);

    show_categories(true);
    // The order matters here: the table is loaded before the carousels are built, and both are in
    // place before a jump to a weapon.
    weapons_manager().load_if_needed();
    build_carousels();
    // The exchange reads the request and clears it in one step, so the next visit does not jump to
    // the same weapon again. If both requests are set, the best weapon is handled last.
    if (const int wanted = std::exchange(cinderwake().shop_show_id_weapon, 0)) go_directly(wanted);
    if (std::exchange(cinderwake().shop_show_best_weapon, false)) go_best_weapon();
    screen_capture().logger_add_line("MENU TIENDA ARMAS");
}

void WeaponShopControl::OnSwipe(const Swipe& swipe) {
    // The category screen has no weapon to move on from.
    if (category_screen->is_active_self()) return;
    // The content follows the finger: a swipe to the left brings in the next weapon. Directions
    // other than left and right are ignored.
    if (swipe.direction == SwipeDirection::left) show_next_weapon();
    if (swipe.direction == SwipeDirection::right) show_previous_weapon();
}

// Steps back one stage at a time: from a carousel to the categories, and from the categories to
// the main menu. An open window holds the step back altogether.
void WeaponShopControl::Atras() {
    if (cinderwake().is_ui_window_opened) return;
    if (category_screen->is_active_self()) return load_scene("main");
    // While the offer has been shown and nothing has been bought, the last question comes up in
    // place of the categories. The flags stay as they are here, so another step back asks again.
    if (ofertalanzada && !aceptastelaoferta) {
        instantiate("Prefabs/ui_ontimeoffer_lastquestion");
        return;
    }
    // No weapon is on show among the categories, so none can be under the offer.
    isoferta = false;
    show_categories(true);
}

// Reports to the metrics and leaves the offer's flags unchanged.
void WeaponShopControl::rechazarofertatrasverla() {
    metricas().flurry_logOfertaOneTime();
}

}  // namespace ashfall
