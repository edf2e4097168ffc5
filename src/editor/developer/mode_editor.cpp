#include "editor/developer/mode_editor.h"

#include <algorithm>
#include <cmath>

#include "core/missions/map_plan.h"
#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "editor/widgets/camera_touch_actions.h"
#include "editor/widgets/file_row.h"
#include "mission/controller/scene_controller.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {
namespace {

constexpr float row_step = 8;
constexpr float zoom_step = 20, zoom_seconds = 1;
constexpr Color chosen_row{1, 1, 1, 1}, other_row{0.25f, 0.25f, 0.25f, 1};

std::string mission_file_name(int region, int type, int number) {
    return format("scenes/{}/{}/mission_{}_{}_{}.txt", region, type, region, type, number);
}

/// The rank that the file holds: the reader hands it on multiplied.
float rank_as_written(float aumento_rank) {
    constexpr float precision = 10000;
    return std::round(aumento_rank / Cinderwake::multiplicador_rank * precision) / precision;
}

}  // namespace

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
             {"new_zombie_line", &E::new_zombie_line},
             {"new_human_line", &E::new_human_line},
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
    Cinderwake::MODE_LEVEL_EDITOR = true;
    if (const Ref<Object> limits = find_object("CameraEditorLimits")) {
        CamEditorTBPan->moveArea = limits->component<BoxCollider>();
        CamEditorTBPan->TeleportTo(limits->position());
    }
    boxPlayerEditor->set_parent({});
    create_spawns();
    change_weather();
}

void ModeEditor::create_spawns() {
    // The boxes stay shown throughout: the developers read the map by them.
    create_spawn_boxes();
    for (int spawn = 0; spawn < std::ssize(spawns); ++spawn) {
        const Vec3 at = spawns[spawn]->position();
        log_debug("spawn:{} pos:{},{},{}", spawn, at.x, at.y, at.z);
        colour_box(spawn, BoxColorDefault);
    }
    ui_character_created_template->set_active(false);
}

void ModeEditor::on_start() {
    input().finger_down.connect(*this, &ModeEditor::on_finger_down);
    input().finger_up.connect(*this, &ModeEditor::on_finger_up);
    if (find_object("SpawnsPlayer")) spawnplayervalues = SpawnPlayerValues::all();
    ResetAll();
    type_mission_id = std::clamp(LoadMission::mission_type, MissionType::campaign, MissionType::daily);
    number_mission = LoadMission::number_mission + 1;
    reward = LoadMission::mission_reward;
    refresh_texts();
}

void ModeEditor::ResetAll() {
    clear_characters();
    show_editing(false);
    CamCharacter->set_position({1000, 1000, 1000});
    OnUpdateZoom(max_zoom);
    zoom_elapsed = zoom_seconds;
    take_region_of_scene();
    create_content_files();
    update_list_ui_character();
    place_marker();
    refresh_texts();
    status = type_status::inicio;
}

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
    for (int region = 1; region <= Cinderwake::numero_regiones; ++region) {
        if (region_scene(region) == scenename) mapa_id = region;
    }
}

void ModeEditor::show_editing(bool editing) {
    ui_panel_filemenu->set_active(!editing);
    show_only_panel({});
    ui_zombielist_parameters->set_active(editing);
    ui_panel_tabs->set_active(editing);
    show_new_character_buttons(editing);
    ui_btn_savecharacter->set_active(false);
    ui_touchfirstbutton->set_active(false);
    ui_btn_savemission->set_active(editing);
}

void ModeEditor::show_new_character_buttons(bool shown) {
    for (const Ref<Object>& button : {ui_btn_newhuman, ui_btn_newzombie, ui_btn_newzombierandom})
        button->set_active(shown);
}

void ModeEditor::create_content_files() {
    for (const Ref<Object>& row : std::exchange(content_filenames_obj, {})) row->destroy();
    const int region = LoadMission::mission_map != 0 ? LoadMission::mission_map : mapa_id;
    const int type =
        LoadMission::mission_type >= MissionType::campaign && LoadMission::mission_type <= MissionType::daily
            ? LoadMission::mission_type
            : type_mission_id;
    try {
        SaveMissions::getFilesfromFolder(region, type, false);
    } catch (const std::runtime_error& error) {
        log_error("{}", error.what());
        SaveMissions::filesFromPath.clear();
    }
    log_debug("EXISTEN {} FICHEROS", SaveMissions::filesFromPath.count());
    btn_filename_template->set_active(true);
    for (int i = 0; i < SaveMissions::filesFromPath.count(); ++i) {
        const Ref<Object> row = duplicate(*btn_filename_template, contentbrowser);
        row->set_local_position(btn_filename_template->local_position() - axis::up * row_step * float(i));
        row->set_name("file_" + std::to_string(i));
        EditorFilename& file = *row->component<EditorFilename>();
        file.filename = SaveMissions::filesFromPath[i];
        file.updatetext();
        content_filenames_obj.push_back(row);
        log_debug("add {} file", i);
    }
    btn_filename_template->set_active(false);
    if (const Ref<ScrollArea> scroll = contentbrowser->component_in_parents<ScrollArea>())
        scroll->set_content_length(float(content_filenames_obj.size()) * row_step);
    filename_selected.clear();
    file_text->set_text("");
}

void ModeEditor::select_mission_file(const std::string& filename, Object& row) {
    log_debug("select file:{}", filename);
    filename_selected = filename;
    for (const Ref<Object>& each : content_filenames_obj)
        each->component<Sprite>()->color = each.get() == &row ? chosen_row : other_row;
    file_text->set_text(filename);
}

void ModeEditor::open_mission_selected() {
    if (filename_selected.empty()) return;
    log_debug("open file:{}", filename_selected);
    // The flag keeps the load-time bonuses out, which saving would otherwise write in.
    Cinderwake::MODE_LEVEL_EDITOR = true;
    if (!LoadMission::carga_mision(filename_selected, LoadMission::mission_map, LoadMission::mission_type, 0))
        return;
    take_values_of_record();
    if (const Ref<createmutantes> scene = find_component<createmutantes>()) scene->change_lightmap();
    show_editing(true);
    // The mission's values open; the player's, and a daily mission's lent weapon, wait folded beneath.
    show_ui_general_parameters();
    ui_player_parameters->set_active(true);
    ui_arma_parameters->set_active(type_mission_id == MissionType::daily);
    status = type_status::esperandonuevozombie;
    update_list_ui_character();
    place_marker();
    refresh_texts();
    create_zombies_times();
}

void ModeEditor::take_values_of_record() {
    mapa_id = LoadMission::mission_map;
    type_mission_id = LoadMission::mission_type;
    number_mission = parse_int(LoadMission::mission_daytext).value_or(0);
    description = LoadMission::mission_description;
    opened_as = {mapa_id, type_mission_id, number_mission};
    reward = LoadMission::mission_reward;
    rec_power = static_cast<int>(LoadMission::mission_recomended_power);
    rec_stability = LoadMission::mission_recomended_stability;
    rec_zoom = LoadMission::mission_recomended_zoom;
    rec_capacity = LoadMission::mission_recomended_capacity;
    rec_infrared = LoadMission::mission_recomended_infrared;
    rank_incremento = rank_as_written(LoadMission::aumento_rank);
    rec_obligatorio = LoadMission::mission_recomended_obligatorio;
    zombies_objetive = LoadMission::mission_zombies_objetive;
    humans_permitted = LoadMission::human_died_permitted;
    unlock_nexttype = LoadMission::unblock_next_type;
    unlock_nextmap = LoadMission::unblock_next_map;
    scenename = LoadMission::scenename;
    weather = LoadMission::weather;
    helicopter = LoadMission::helicopter;
    helicoptertime = LoadMission::helicopterTime;
    CarPathId = LoadMission::CarPathId;
    posOffset = LoadMission::initialposXoffset;
    rotation = LoadMission::initialrotation;
    posplayerid = LoadMission::SpawnPlayerID;
    if (type_mission_id == MissionType::daily) {
        arma_cedida_id = LoadMission::temporal_arma_cedida_id;
        power_status_arma_cedida = LoadMission::temporal_level_power_arma_cedida;
        capacity_status_arma_cedida = LoadMission::temporal_level_capacity_arma_cedida;
        stability_status_arma_cedida = LoadMission::temporal_level_stability_arma_cedida;
        zoom_status_arma_cedida = LoadMission::temporal_level_zoom_arma_cedida;
    }
    clear_characters();
    for (int i = 0; i < LoadMission::person_count(); ++i) add_opened_character(LoadMission::person(i));
}

void ModeEditor::create_new_mission() {
    status = type_status::nuevamision;
    opened_as = {};
    take_region_of_scene();
    clear_characters();
    show_editing(true);
    status = type_status::esperandonuevozombie;
    update_list_ui_character();
    refresh_texts();
}

void ModeEditor::test_mission_file() {
    if (filename_selected.empty()) return;
    log_debug("test mission selected{}", filename_selected);
    // A test is played as the players would meet it, bonuses and all.
    Cinderwake::MODE_LEVEL_EDITOR = false;
    if (!LoadMission::carga_mision(filename_selected, LoadMission::mission_map, LoadMission::mission_type,
                                   0)) {
        Cinderwake::MODE_LEVEL_EDITOR = true;
        return;
    }
    Cinderwake::MODE_LEVEL_TEST = true;
    load_scene(LoadMission::scenename);
}

void ModeEditor::create_mission_file() {
    status = type_status::guardando_mision;
    SaveMissions::checkpath();
    SaveMissions::reset_Values();
    SaveMissions::add_line_1(mapa_id, type_mission_id, number_mission, reward, float(rec_power),
                             rec_stability, rec_zoom, float(rec_capacity), rec_infrared, rank_incremento,
                             rec_obligatorio, kept_description());
    if (CarPathId != 0) {
        SaveMissions::add_line_2(zombies_objetive, humans_permitted, unlock_nexttype, unlock_nextmap,
                                 scenename, weather, helicopter, helicoptertime, CarPathId);
    } else {
        SaveMissions::add_line_2(zombies_objetive, humans_permitted, unlock_nexttype, unlock_nextmap,
                                 scenename, weather, helicopter, helicoptertime);
    }
    if (type_mission_id == MissionType::daily) {
        SaveMissions::add_line_3_arma(posOffset, rotation.x, rotation.y, rotation.z, posplayerid,
                                      arma_cedida_id, power_status_arma_cedida, capacity_status_arma_cedida,
                                      stability_status_arma_cedida, zoom_status_arma_cedida);
    } else {
        SaveMissions::add_line_3(posOffset, rotation.x, rotation.y, rotation.z, posplayerid);
    }
    for (const Character& character : characters) SaveMissions::add_line_zombie(character.person);
    try {
        SaveMissions::save_mission(mission_file_name(mapa_id, type_mission_id, number_mission));
    } catch (const std::runtime_error& error) {
        // The mission stays open, so that nothing typed is lost.
        log_error("the mission was not saved: {}", error.what());
        file_text->set_text(error.what());
        return;
    }
    LoadMission::mission_map = mapa_id;
    LoadMission::mission_type = type_mission_id;
    ResetAll();
}

std::string ModeEditor::kept_description() const {
    // Some missions share a text; a mission that has moved to another number gets its own key.
    const bool moved =
        mapa_id != opened_as[0] || type_mission_id != opened_as[1] || number_mission != opened_as[2];
    return moved ? "" : description;
}

void ModeEditor::back() {
    if (creating_new_zombie_state) return clean_temp();
    if (!ui_panel_filemenu->is_active_self()) return ResetAll();
    Cinderwake::MODE_LEVEL_EDITOR = false;
    load_scene("missions");
}

void ModeEditor::zoom_in() {
    log_debug("zoom in");
    tween_zoom(std::max(min_zoom, actual_zoom - zoom_step));
}

void ModeEditor::zoom_out() {
    tween_zoom(std::min(max_zoom, actual_zoom + zoom_step));
}

void ModeEditor::tween_zoom(float to) {
    zoom_from = actual_zoom;
    zoom_to = to;
    zoom_elapsed = 0;
}

void ModeEditor::on_update() {
    if (zoom_elapsed >= zoom_seconds) return;
    zoom_elapsed = std::min(zoom_seconds, zoom_elapsed + delta_time());
    const float left = 1 - zoom_elapsed / zoom_seconds;
    OnUpdateZoom(zoom_from + (zoom_to - zoom_from) * (1 - left * left * left));
}

void ModeEditor::OnUpdateZoom(float newzoom) {
    actual_zoom = newzoom;
    CamEditor->field_of_view = newzoom;
    // The rig sets the view each frame; it is kept from pinching, so its widest view is this zoom.
    CamEditorTBPan->maxCamFOV = newzoom;
}

}  // namespace ashfall
