/*
 * Runs two boxes of the main menu, one asking for a rating and one offering a weapon for a mail
 * address. Both raise is_ui_window_opened in the game state when created, and their answers lower
 * it again.
 */
#include "frontend/popups/menu_boxes.h"

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "frontend/links.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text_input.h"

namespace ashfall {

void ReviewUI::describe(Schema& schema) {
    schema.message("RateNow", &ReviewUI::RateNow);
    schema.message("RemindLater", &ReviewUI::RemindLater);
}

void ReviewUI::on_create() {
    cinderwake().is_ui_window_opened = true;
}

void ReviewUI::RateNow() {
    // Stored before the store page opens, so the answer is kept even if the player does not come
    // back to the game.
    preferences().set_int("ispressReview", 1);
    open_store_page();
    RemindLater();
}

void ReviewUI::RemindLater() {
    cinderwake().is_ui_window_opened = false;
    object().destroy();
}

void newsletterUI::describe(Schema& schema) {
    schema.field("textinput", &newsletterUI::textinput);
    schema.message("aceptar", &newsletterUI::aceptar);
    schema.message("rechazar", &newsletterUI::rechazar);
    schema.message("cargaescena", &newsletterUI::cargaescena);
    schema.message("update_levelname", &newsletterUI::update_levelname);
}

void newsletterUI::on_create() {
    cinderwake().is_ui_window_opened = true;
}

// Stores the address as typed, then makes the gift the secondary weapon and unlocks it. The weapon
// table is set as well as the save, so the running game and the next start agree.
void newsletterUI::aceptar() {
    emailtext = textinput->text();
    preferences().set_text("emailnews", emailtext);
    weapons_manager().id_arma_secundaria = WeaponId::welcome_gift;
    SaveLoadData::saveInt(save_key::secondary_weapon, WeaponId::welcome_gift);
    SaveLoadData::saveInt(save_key::weapon_unlocked(WeaponId::welcome_gift), 1);
    cinderwake().is_ui_window_opened = false;
}

void newsletterUI::rechazar() {
    cinderwake().is_ui_window_opened = false;
    object().set_active(false);
}

void newsletterUI::cargaescena() {
    // Set before the scene loads, so the shop can find which weapon to show.
    cinderwake().shop_show_id_weapon = WeaponId::welcome_gift;
    load_scene("tienda");
}

// A rough test of shape: one @ with text on both sides, and no blanks, commas, semicolons or angle
// brackets. "a@b" passes, while "a@b@c" splits into three parts and fails.
bool newsletterUI::IsEmail(std::string_view text) {
    const std::vector<std::string> halves = split(text, '@');
    return halves.size() == 2 && !halves[0].empty() && !halves[1].empty() &&
           text.find_first_of(" \t,;<>") == std::string_view::npos;
}

}  // namespace ashfall
