/*
 * Shows, hides and refreshes the editor's panels, its list of characters and its save button. The
 * character panel and the player panel share the screen: opening one puts the other away, while
 * two flags remember what the toggles should do next. The list is laid out anew from the
 * characters vector, whose order gives each row its place and its index. set_status keeps the
 * editor's state and passes it to the panel of instructions.
 */
#include "editor/local/local_editor.h"
#include "editor/widgets/camera_touch_actions.h"
#include "editor/widgets/character_row.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_area.h"

namespace ashfall {
namespace {

constexpr float row_height = 10;
constexpr float dimmed = 0.25f;
// Where the character camera is parked while it is switched off.
const Vec3 far_away{1000, 1000, 1000};

// Does nothing for a missing object or one without a button. The alpha counts just when switching
// off.
void switch_button(const Ref<Object>& object, bool on, float alpha) {
    if (!object) return;
    if (const Ref<Button> button = object->component_in_children<Button>(true)) {
        on ? button->switch_on() : button->switch_off(alpha);
    }
}

}  // namespace

// The state changes even without a refresh; then just the instructions stay as they were, as when
// a save begins.
void ModeEditorLocal::set_status(type_status next, bool refresh) {
    status = next;
    if (!refresh) return;
    // In these states the instructions also depend on the kind of character; in the others false
    // is passed whatever iszombie holds.
    const bool with_kind = next == type_status::nuevozombie || next == type_status::puntoinicial ||
                           next == type_status::otrospuntos || next == type_status::maximopuntos ||
                           next == type_status::guardando_zombie || next == type_status::zombie_seleccionado;
    mypanelinfo->update_instructions(next, with_kind && iszombie);
}

void ModeEditorLocal::hide_ui_character_parameters() {
    ui_character_parameters_visible = false;
    ui_character_parameters->set_active(false);
    ui_zombielist_parameters->set_active(true);
    // Brings back the panel as a whole; its body stays folded or open as it was.
    ui_player_parameters->set_active(true);
}

void ModeEditorLocal::show_ui_character_parameters() {
    ui_character_parameters_visible = true;
    ui_character_parameters->set_active(true);
    ui_zombielist_parameters->set_active(false);
    ui_player_parameters->set_active(false);
}

void ModeEditorLocal::show_hide_ui_character_parameters() {
    ui_character_parameters_visible ? hide_ui_character_parameters() : show_ui_character_parameters();
}

void ModeEditorLocal::show_ui_player_parameters() {
    ui_player_parameters_visible = true;
    ui_player_parameters->set_active(true);
    ui_player_parameters->find("body")->set_active(true);
    ui_character_parameters->set_active(false);
    // The camera goes to the player's box, so opening the panel also shows the start being edited.
    moveCamToPlayer();
    update_ui_player_parameters();
}

void ModeEditorLocal::hide_ui_player_parameters() {
    // Folded: only its tab shows.
    ui_player_parameters_visible = false;
    ui_player_parameters->find("body")->set_active(false);
}

void ModeEditorLocal::show_hide_ui_player_parameters() {
    activate_bnt_savemission();
    ui_player_parameters_visible ? hide_ui_player_parameters() : show_ui_player_parameters();
}

void ModeEditorLocal::show_hide_characters_list() {
    ui_menu_character_replegado = !ui_menu_character_replegado;
    ui_middleleft_menu_container->find("body")->set_active(!ui_menu_character_replegado);
}

// Leaves the list open whatever it was before: the flag is set to folded, and the toggle then
// turns it to unfolded and shows the body.
void ModeEditorLocal::fold_list_and_toggle() {
    ui_menu_character_replegado = true;
    show_hide_characters_list();
}

void ModeEditorLocal::update_list_ui_character() {
    // An empty list would be a dark box over the map.
    ui_middleleft_menu_container->set_active(!characters.empty());
    // Must run again after characters are added or removed, since idfromlist is a position in the
    // vector and not the lasting uniqueID. The third row, index 2, stands at -20.
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const Ref<Object>& row = characters[index].row;
        row->set_local_position({0, -row_height * static_cast<float>(index), 0});
        row->set_active(true);
        row->component<EditorCharacter>()->idfromlist = static_cast<int>(index);
    }
    // Two per cent more than the rows need: 10 rows give 102 instead of 100.
    ui_contentzombies_scrollArea->set_content_length(static_cast<float>(characters.size()) * row_height *
                                                     1.02f);
    ui_character_created_template->set_active(false);
}

void ModeEditorLocal::activate_bnt_savemission() {
    switch_button(ui_btn_savemission, true, 1);
}

void ModeEditorLocal::deactivate_bnt_savemission() {
    switch_button(ui_btn_savemission, false, dimmed);
}

void ModeEditorLocal::disable_cam_character() {
    CamCharacter->set_position(far_away);
    CamCharacter->set_active(false);
}

void ModeEditorLocal::collide_start_boxes(bool on) {
    for (const Character& character : characters) {
        // A character may have no start box, and is then passed over.
        if (!character.start_box) continue;
        for (const Ref<Collider>& collider : character.start_box->components_in_children<Collider>(true))
            collider->set_enabled(on);
    }
}

}  // namespace ashfall
