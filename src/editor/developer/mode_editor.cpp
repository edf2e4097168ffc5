/*
 * Registers the editor's fields and button handlers by name, readies the camera, the player's box
 * and the spawn boxes at creation, and brings up the file list at start. ResetAll is the centre of
 * this: it empties the characters, shows the file menu, widens the view and settles the region
 * before the files are listed. The zoom runs apart from it, as a short movement that the buttons
 * begin and on_update carries on frame by frame. Both meet in OnUpdateZoom, which keeps the stored
 * zoom, the camera and the rig at one value.
 */
#include "editor/developer/mode_editor.h"

#include <algorithm>

#include "core/missions/map_plan.h"
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "editor/widgets/camera_touch_actions.h"
#include "mission/controller/scene_controller.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "platform/ui/text.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {
namespace {

// A step of 20 between the limits of 20 and 60 gives three resting views: 60, 40 and 20.
// zoom_elapsed below zoom_seconds means that a zoom is under way; the member starts at 1, so none
// is running at first.
constexpr float zoom_step = 20, zoom_seconds = 1;

}  // namespace

// The base class registers its own fields first. The strings are separate from the members they
// stand for, so renaming a member does not rename its key; whatever refers to the key has to be
// changed along with the string.
void ModeEditor::describe(Schema& schema) {
    CharacterEditor::describe(schema);
    schema.field("CamEditor", &ModeEditor::CamEditor);
    schema.field("CamEditorTBPan", &ModeEditor::CamEditorTBPan);
    schema.field("boxPlayerEditor", &ModeEditor::boxPlayerEditor);
    schema.field("ui_upper_left_ref", &ModeEditor::ui_upper_left_ref);
    schema.field("ui_downleft_menu_ref", &ModeEditor::ui_downleft_menu_ref);
    schema.field("ui_panel_tabs", &ModeEditor::ui_panel_tabs);
    schema.field("ui_btn_newhuman", &ModeEditor::ui_btn_newhuman);
    schema.field("ui_btn_newzombie", &ModeEditor::ui_btn_newzombie);
    schema.field("ui_btn_newzombierandom", &ModeEditor::ui_btn_newzombierandom);
    schema.field("ui_btn_savecharacter", &ModeEditor::ui_btn_savecharacter);
    schema.field("ui_touchfirstbutton", &ModeEditor::ui_touchfirstbutton);
    schema.field("ui_touchfirst_text", &ModeEditor::ui_touchfirst_text);
    schema.field("offset_text", &ModeEditor::offset_text);
    schema.field("pitch_text", &ModeEditor::pitch_text);
    schema.field("yaw_text", &ModeEditor::yaw_text);
    schema.field("power_level_text", &ModeEditor::power_level_text);
    schema.field("stability_level_text", &ModeEditor::stability_level_text);
    schema.field("zoom_level_text", &ModeEditor::zoom_level_text);
    schema.field("capacity_level_text", &ModeEditor::capacity_level_text);
    schema.field("ui_panel_filemenu", &ModeEditor::ui_panel_filemenu);
    schema.field("contentbrowser", &ModeEditor::contentbrowser);
    schema.field("btn_filename_template", &ModeEditor::btn_filename_template);
    schema.field("ui_general_parameters", &ModeEditor::ui_general_parameters);
    schema.field("ui_player_parameters", &ModeEditor::ui_player_parameters);
    schema.field("ui_arma_parameters", &ModeEditor::ui_arma_parameters);
    schema.field("ui_btn_savemission", &ModeEditor::ui_btn_savemission);
    schema.field("type_text", &ModeEditor::type_text);
    schema.field("number_text", &ModeEditor::number_text);
    schema.field("reward_text", &ModeEditor::reward_text);
    schema.field("power_text", &ModeEditor::power_text);
    schema.field("stability_text", &ModeEditor::stability_text);
    schema.field("zoom_text", &ModeEditor::zoom_text);
    schema.field("capacity_text", &ModeEditor::capacity_text);
    schema.field("rank_text", &ModeEditor::rank_text);
    schema.field("obligatorio_text", &ModeEditor::obligatorio_text);
    schema.field("objective_text", &ModeEditor::objective_text);
    schema.field("deaths_text", &ModeEditor::deaths_text);
    schema.field("unlock_type_text", &ModeEditor::unlock_type_text);
    schema.field("unlock_map_text", &ModeEditor::unlock_map_text);
    schema.field("weather_text", &ModeEditor::weather_text);
    schema.field("helicopter_text", &ModeEditor::helicopter_text);
    schema.field("helicopter_time_text", &ModeEditor::helicopter_time_text);
    schema.field("spawn_text", &ModeEditor::spawn_text);
    schema.field("weapon_text", &ModeEditor::weapon_text);
    schema.field("file_text", &ModeEditor::file_text);

    schema.message("open_mission_selected", &ModeEditor::open_mission_selected);
    schema.message("create_new_mission", &ModeEditor::create_new_mission);
    schema.message("test_mission_file", &ModeEditor::test_mission_file);
    schema.message("create_mission_file", &ModeEditor::create_mission_file);
    schema.message("back", &ModeEditor::back);
    schema.message("zoom_in", &ModeEditor::zoom_in);
    schema.message("zoom_out", &ModeEditor::zoom_out);
    using E = ModeEditor;
    // The element type is spelled out because nested braces give the loop nothing to deduce it
    // from. It also lets handlers that CharacterEditor declares, such as change_rotation_up, stand
    // beside the editor's own: a pointer to a base member converts to a pointer to a member of the
    // derived class.
    for (const auto& [name, method] : std::initializer_list<std::pair<const char*, void (E::*)()>>{
             {"change_type_map_up", &E::change_type_map_up},
             {"change_type_map_down", &E::change_type_map_down},
             {"change_number_mission_up", &E::change_number_mission_up},
             {"change_number_mission_down", &E::change_number_mission_down},
             {"change_reward_up", &E::change_reward_up},
             {"change_reward_down", &E::change_reward_down},
             {"change_rec_power_up", &E::change_rec_power_up},
             {"change_rec_power_down", &E::change_rec_power_down},
             {"change_rec_stability_up", &E::change_rec_stability_up},
             {"change_rec_stability_down", &E::change_rec_stability_down},
             {"change_rec_zoom_up", &E::change_rec_zoom_up},
             {"change_rec_zoom_down", &E::change_rec_zoom_down},
             {"change_rec_capacity_up", &E::change_rec_capacity_up},
             {"change_rec_capacity_down", &E::change_rec_capacity_down},
             {"change_rank_up", &E::change_rank_up},
             {"change_rank_down", &E::change_rank_down},
             {"change_obligatorio_up", &E::change_obligatorio_up},
             {"change_obligatorio_down", &E::change_obligatorio_down},
             {"change_unlonextmode_yes", &E::change_unlonextmode_yes},
             {"change_unlonextmode_no", &E::change_unlonextmode_no},
             {"change_unlocknextmap_yes", &E::change_unlocknextmap_yes},
             {"change_unlocknextmap_no", &E::change_unlocknextmap_no},
             {"change_helicopter_yes", &E::change_helicopter_yes},
             {"change_helicopter_no", &E::change_helicopter_no},
             {"change_helicopter_time_add", &E::change_helicopter_time_add},
             {"change_helicopter_time_no", &E::change_helicopter_time_no},
             {"change_zombiesobjetive_up", &E::change_zombiesobjetive_up},
             {"change_zombiesobjetive_down", &E::change_zombiesobjetive_down},
             {"change_human_permitted_up", &E::change_human_permitted_up},
             {"change_human_permitted_down", &E::change_human_permitted_down},
             {"change_weather", &E::change_weather},
             {"change_arma_cedida", &E::change_arma_cedida},
             {"change_status_power_up", &E::change_status_power_up},
             {"change_status_power_down", &E::change_status_power_down},
             {"change_status_stability_up", &E::change_status_stability_up},
             {"change_status_stability_down", &E::change_status_stability_down},
             {"change_status_zoom_up", &E::change_status_zoom_up},
             {"change_status_zoom_down", &E::change_status_zoom_down},
             {"change_status_capacity_up", &E::change_status_capacity_up},
             {"change_status_capacity_down", &E::change_status_capacity_down},
             {"new_human_random_line", &E::new_human_random_line},
             {"save_character_line", &E::save_character_line},
             {"show_hide_characters_list", &E::show_hide_characters_list},
             {"change_body_up", &E::change_body_up},
             {"change_body_down", &E::change_body_down},
             {"change_zombie_status_up", &E::change_zombie_status_up},
             {"change_zombie_status_down", &E::change_zombie_status_down},
             {"change_rotation_up", &E::change_rotation_up},
             {"change_rotation_down", &E::change_rotation_down},
             {"change_initial_speed_up", &E::change_initial_speed_up},
             {"change_initial_speed_down", &E::change_initial_speed_down},
             {"change_initial_waittime_up", &E::change_initial_waittime_up},
             {"change_initial_waittime_down", &E::change_initial_waittime_down},
             {"change_waittime1_up", &E::change_waittime1_up},
             {"change_waittime1_down", &E::change_waittime1_down},
             {"change_waittime2_up", &E::change_waittime2_up},
             {"change_waittime2_down", &E::change_waittime2_down},
             {"change_waittime3_up", &E::change_waittime3_up},
             {"change_waittime3_down", &E::change_waittime3_down},
             {"change_timeup_up", &E::change_timeup_up},
             {"change_timeup_down", &E::change_timeup_down},
             {"change_posID_up", &E::change_posID_up},
             {"change_posID_down", &E::change_posID_down},
             {"change_Offset_up", &E::change_Offset_up},
             {"change_Offset_down", &E::change_Offset_down},
             {"change_rotation_x_up", &E::change_rotation_x_up},
             {"change_rotation_x_down", &E::change_rotation_x_down},
             {"change_rotation_y_up", &E::change_rotation_y_up},
             {"change_rotation_y_down", &E::change_rotation_y_down},
             {"show_hide_general_parameters", &E::show_hide_general_parameters},
             {"show_ui_general_parameters", &E::show_ui_general_parameters},
             {"hide_ui_general_parameters", &E::hide_ui_general_parameters},
             {"show_hide_ui_player_parameters", &E::show_hide_ui_player_parameters},
             {"show_ui_player_parameters", &E::show_ui_player_parameters},
             {"hide_ui_player_parameters", &E::hide_ui_player_parameters},
             {"show_hide_ui_arma_parameters", &E::show_hide_ui_arma_parameters},
             {"show_ui_arma_parameters", &E::show_ui_arma_parameters},
             {"hide_ui_arma_parameters", &E::hide_ui_arma_parameters},
             {"show_hide_ui_character_parameters", &E::show_hide_ui_character_parameters},
             {"create_secretbox", &E::create_secretbox},
             {"delete_secretbox", &E::delete_secretbox}}) {
        schema.message(name, method);
    }
}

void ModeEditor::on_create() {
    log_debug("Mode Editor");
    status = type_status::inicio;
    cinderwake().MODE_LEVEL_EDITOR = true;
    // A scene without this object leaves the rig with the area and position that it already has.
    if (const Ref<Object> limits = find_object("CameraEditorLimits")) {
        CamEditorTBPan->moveArea = limits->component<BoxCollider>();
        CamEditorTBPan->TeleportTo(limits->position());
    }
    // Without a parent the box no longer moves with another object, so it stays where
    // update_posPlayer and updateRotationPlayer put it.
    boxPlayerEditor->set_parent({});
    create_spawns();
    change_weather();
}

void ModeEditor::create_spawns() {
    // The boxes stay shown throughout: the developers read the map by them.
    create_spawn_boxes();
    // The logged index is the number by which paths refer to a box, so the log serves as a table
    // from spawn number to map position.
    for (int spawn = 0; spawn < std::ssize(spawns); ++spawn) {
        const Vec3 at = spawns[spawn]->position();
        log_debug("spawn:{} pos:{},{},{}", spawn, at.x, at.y, at.z);
        colour_box(spawn, BoxColorDefault);
    }
    ui_character_created_template->set_active(false);
}

// The spawn values are gathered before ResetAll, whose place_marker looks them up to position the
// player's box. The texts are refreshed a second time because ResetAll writes them before
// take_start_values has set the type, number and reward.
void ModeEditor::on_start() {
    input().finger_down.connect(*this, &ModeEditor::on_finger_down);
    input().finger_up.connect(*this, &ModeEditor::on_finger_up);
    // If the scene has no such object the list stays empty, spawn_values returns null, and the
    // player's box is neither moved nor turned.
    if (find_object("SpawnsPlayer")) spawnplayervalues = SpawnPlayerValues::all();
    ResetAll();
    take_start_values();
    refresh_texts();
}

// Carries on from the mission last held in the shared record. Its type is brought to the nearer
// end if it lies outside campaign to daily, and its number is raised by one: after mission 7 the
// editor proposes 8. The reward is taken over unchanged.
void ModeEditor::take_start_values() {
    type_mission_id = std::clamp(load_mission().mission_type, MissionType::campaign, MissionType::daily);
    number_mission = load_mission().number_mission + 1;
    reward = load_mission().mission_reward;
}

// Drops the placed characters and goes back to the file menu. The characters go before their list
// is rebuilt, and the region is settled before the files are listed, since the list depends on it.
// The texts come after place_marker, which leaves them showing values that it then replaces.
void ModeEditor::ResetAll() {
    clear_characters();
    show_editing(false);
    CamCharacter->set_position({1000, 1000, 1000});
    OnUpdateZoom(max_zoom);
    // Ends a zoom that is still under way. Otherwise the next on_update would carry on towards the
    // old target and undo the full view set just above.
    zoom_elapsed = zoom_seconds;
    take_region_of_scene();
    create_content_files();
    update_list_ui_character();
    place_marker();
    refresh_texts();
    status = type_status::inicio;
}

// Positions and turns the box through the usual functions, which hold the view to the spawn's
// limits and write the result into rotation, then puts the saved members back. The box thus stands
// at the held angles while the members keep the values they came with. updateRotationPlayer
// refreshes the texts before that, so the caller must refresh them again, as ResetAll does.
void ModeEditor::place_marker() {
    // The marker shows the view that the file holds; only the buttons bring it within the spawn's limits.
    const float offset = posOffset;
    const Vec3 view = rotation;
    update_posPlayer();
    updateRotationPlayer();
    posOffset = offset;
    rotation = view;
}

void ModeEditor::take_region_of_scene() {
    // A new mission is played where it was made.
    scenename = scene_name();
    // Regions count from 1 up to and including numero_regiones. The loop does not stop at a match,
    // so the highest region wins if two share a scene, and mapa_id keeps its value if none
    // matches.
    for (int region = 1; region <= cinderwake().numero_regiones; ++region) {
        if (region_scene(region) == scenename) mapa_id = region;
    }
}

// Switches between the file menu and the editing panels, which are never both shown by this call.
// The buttons for saving a character, for the first touch and for saving the mission are hidden in
// either case, so a caller that wants one of them must show it afterwards.
void ModeEditor::show_editing(bool editing) {
    ui_panel_filemenu->set_active(!editing);
    show_only_panel({});
    ui_zombielist_parameters->set_active(editing);
    ui_panel_tabs->set_active(editing);
    show_new_character_buttons(editing);
    ui_btn_savecharacter->set_active(false);
    ui_touchfirstbutton->set_active(false);
    // An opened mission may be written back at once; a new one earns the button with its second character.
    ui_btn_savemission->set_active(false);
}

void ModeEditor::show_new_character_buttons(bool shown) {
    for (const Ref<Object>& button : {ui_btn_newhuman, ui_btn_newzombie, ui_btn_newzombierandom})
        button->set_active(shown);
}

// Zooming in narrows the field of view, hence the subtraction. The step counts from the present
// view, not from the last target: pressed at 50 on the way from 60 to 40, it heads for 30. At 20
// it stays at 20.
void ModeEditor::zoom_in() {
    log_debug("zoom in");
    tween_zoom(std::max(min_zoom, actual_zoom - zoom_step));
}

// The mirror of zoom_in, held at the widest view: from 50 the target is 60, not 70.
void ModeEditor::zoom_out() {
    tween_zoom(std::min(max_zoom, actual_zoom + zoom_step));
}

// Starting from the view shown at this moment keeps the picture from jumping when a press
// interrupts an earlier zoom. Setting the elapsed time to zero is what sets on_update to work.
void ModeEditor::tween_zoom(float to) {
    zoom_from = actual_zoom;
    zoom_to = to;
    zoom_elapsed = 0;
}

void ModeEditor::on_update() {
    if (zoom_elapsed >= zoom_seconds) return;
    // Held at the full second so that the last step lands on the target. A long frame would
    // otherwise make the remaining part negative and carry the view past it.
    zoom_elapsed = std::min(zoom_seconds, zoom_elapsed + delta_time());
    // The share of time left, cubed below, makes the zoom start fast and settle slowly. From 60 to
    // 40 after half a second, 0.5 cubed is 0.125, so 0.875 of the way is done and the view is
    // 42.5.
    const float left = 1 - zoom_elapsed / zoom_seconds;
    OnUpdateZoom(zoom_from + (zoom_to - zoom_from) * (1 - left * left * left));
}

// Applies a view at once and does not touch the zoom's timing, so a caller outside on_update must
// also end any zoom under way.
void ModeEditor::OnUpdateZoom(float newzoom) {
    actual_zoom = newzoom;
    CamEditor->field_of_view = newzoom;
    // The rig sets the view each frame; it is kept from pinching, so its widest view is this zoom.
    CamEditorTBPan->maxCamFOV = newzoom;
}

}  // namespace ashfall
