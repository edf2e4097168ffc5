#include "core/missions/mission_record.h"
#include "core/state/constants.h"
#include "editor/developer/mode_editor.h"
#include "editor/widgets/camera_touch_actions.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/ui/picking.h"

namespace ashfall {
namespace {

const Vec3 fold_drop{0, -50, 0};  ///< A folded panel shows its top only.

}  // namespace

void ModeEditor::on_finger_down(const Finger& finger) {
    const Ref<Object> object =
        object_under(finger.position, LayerMask::of(Layer::editor_spawn, Layer::editor_character));
    if (!object) return;
    log_debug("touch:{}", object->name());
    selected = object;
    if (object->layer() == Layer::interface) {
        CamEditorTBPan->set_enabled(false);
        return;
    }
    // The path follows the finger as it lands: a drag of the map that starts on a box adds the box.
    if (creating_new_zombie_state && object->layer() == Layer::editor_spawn) {
        if (const std::optional<int> spawn = parse_int(object->name())) tap_spawn(*spawn);
    }
}

void ModeEditor::on_finger_up(const Finger& /*finger*/) {
    CamEditorTBPan->set_enabled(true);
}

void ModeEditor::show_only_panel(const Ref<Object>& panel) {
    const Vec3 place = ui_downleft_menu_ref->local_position();
    for (const Ref<Object>& each :
         {ui_general_parameters, ui_player_parameters, ui_arma_parameters, ui_character_parameters}) {
        // The character panel keeps its own place beside the map, where its preview is framed.
        if (each != ui_character_parameters)
            each->set_local_position(each == panel ? place : place + fold_drop);
        each->set_active(each == panel);
    }
}

void ModeEditor::fold_panel(const Ref<Object>& panel) {
    panel->set_local_position(ui_downleft_menu_ref->local_position() + fold_drop);
    bring_back_folded();
}

void ModeEditor::bring_back_folded() {
    ui_general_parameters->set_active(true);
    ui_player_parameters->set_active(true);
    ui_arma_parameters->set_active(type_mission_id == MissionType::daily);
}

bool ModeEditor::is_unfolded(const Ref<Object>& panel) const {
    return panel->is_active_self() && panel->local_position() == ui_downleft_menu_ref->local_position();
}

void ModeEditor::show_ui_general_parameters() {
    show_only_panel(ui_general_parameters);
}

void ModeEditor::hide_ui_general_parameters() {
    fold_panel(ui_general_parameters);
}

void ModeEditor::show_hide_general_parameters() {
    is_unfolded(ui_general_parameters) ? hide_ui_general_parameters() : show_ui_general_parameters();
}

void ModeEditor::show_ui_player_parameters() {
    show_only_panel(ui_player_parameters);
    refresh_texts();
}

void ModeEditor::hide_ui_player_parameters() {
    fold_panel(ui_player_parameters);
}

void ModeEditor::show_hide_ui_player_parameters() {
    is_unfolded(ui_player_parameters) ? hide_ui_player_parameters() : show_ui_player_parameters();
}

void ModeEditor::show_ui_arma_parameters() {
    if (type_mission_id == MissionType::daily) show_only_panel(ui_arma_parameters);
}

void ModeEditor::hide_ui_arma_parameters() {
    fold_panel(ui_arma_parameters);
}

void ModeEditor::show_hide_ui_arma_parameters() {
    is_unfolded(ui_arma_parameters) ? hide_ui_arma_parameters() : show_ui_arma_parameters();
}

void ModeEditor::show_ui_character_parameters() {
    show_only_panel(ui_character_parameters);
    ui_zombielist_parameters->set_active(false);
    ui_panel_tabs->set_active(false);
}

void ModeEditor::hide_ui_character_parameters() {
    ui_character_parameters->set_active(false);
    // The map's own panels come back, folded, and the list with them. The character panel itself is
    // hidden rather than folded: folded, it would show a character that is no longer being edited.
    const bool editing = !ui_panel_filemenu->is_active_self();
    ui_zombielist_parameters->set_active(editing);
    ui_panel_tabs->set_active(editing);
    if (editing) bring_back_folded();
}

void ModeEditor::show_hide_ui_character_parameters() {
    ui_character_parameters->is_active_self() ? hide_ui_character_parameters()
                                              : show_ui_character_parameters();
}

}  // namespace ashfall
