/*
 * Presents the lent weapon on a stand with its name and description, and passes the wish to buy it
 * up to the results screen.
 */
#include "weapon/results/lent_weapon_box.h"

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "economy/shop/weapon_stand.h"
#include "platform/ui/text.h"

namespace ashfall {

void ui_box_arma::describe(Schema& schema) {
    schema.field("arma_ref_pos", &ui_box_arma::arma_ref_pos);
    schema.field("arma_name", &ui_box_arma::arma_name);
    schema.field("weapon_description", &ui_box_arma::weapon_description);
    schema.message("go_to_weapon_shop", &ui_box_arma::go_to_weapon_shop);
    schema.message("go_to_main_menu", &ui_box_arma::go_to_main_menu);
}

void ui_box_arma::on_create() {
    // While this is raised, go_video_reward on the results screen ignores presses. Closing the box
    // lowers it; on the way to the shop, leave_for does.
    cinderwake().is_ui_window_opened = true;
    id_arma_cedida = load_mission().temporal_arma_cedida_id;
    show_on_stand(id_arma_cedida, arma_ref_pos);
    arma_name->set_text(weapons_manager().shown_name(id_arma_cedida));
    weapon_description->set_text(
        load_language().gettext(weapons_manager().weapon_description[id_arma_cedida]));
}

void ui_box_arma::go_to_weapon_shop() {
    // Sent by name, so the parent needs a message registered as "go_to_weapon_shop". ui_resultado
    // registers one in describe.
    object().parent()->send("go_to_weapon_shop");
}

void ui_box_arma::go_to_main_menu() {
    cinderwake().is_ui_window_opened = false;
    object().set_active(false);
}

}  // namespace ashfall
