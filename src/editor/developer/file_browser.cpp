/*
 * Lists the mission files of one region and type, loads the chosen one into the editor's own
 * fields, and writes those fields out again as a file. A tapped row reaches select_mission_file,
 * which only remembers the name; opening and testing do nothing until a name is held. Opening
 * passes through the shared load_mission() record, which take_values_of_record copies into the
 * fields, and later edits work on those copies. Saving goes the other way, from the fields through
 * save_missions(), and touches the record only once the file is written.
 */
#include <cmath>
#include <stdexcept>

#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "editor/developer/mode_editor.h"
#include "editor/widgets/file_row.h"
#include "mission/controller/scene_controller.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

// Used both to place the rows and to size the scrolled content, so the two stay in step: 12 rows
// give a length of 96.
constexpr float row_step = 8;
constexpr Color chosen_row{1, 1, 1, 1}, other_row{0.25f, 0.25f, 0.25f, 1};

// Region and type appear in the folders and again in the name: region 2, type 1, number 7 gives
// scenes/2/1/mission_2_1_7.txt.
std::string mission_file_name(int region, int type, int number) {
    return format("scenes/{}/{}/mission_{}_{}_{}.txt", region, type, region, type, number);
}

/// The rank that the file holds: the reader hands it on multiplied.
float rank_as_written(float aumento_rank) {
    // Four decimals are kept, to drop the float noise of multiplying and dividing. With a
    // multiplier of 3, a written 0.05 arrives as about 0.15 and comes back as 0.05.
    constexpr float precision = 10000;
    return std::round(aumento_rank / cinderwake().multiplicador_rank * precision) / precision;
}

}  // namespace

// Rebuilds the list from nothing, so it can be called again at any time; whatever was selected
// before is forgotten.
void ModeEditor::create_content_files() {
    // The member is emptied before the first row is destroyed, so it never holds a row that is
    // already gone.
    for (const Ref<Object>& row : std::exchange(content_filenames_obj, {})) row->destroy();
    // The record's region and type win when they are set; otherwise the editor's own values choose
    // the folder.
    const int region = load_mission().mission_map != 0 ? load_mission().mission_map : mapa_id;
    const int type = load_mission().mission_type >= MissionType::campaign &&
                             load_mission().mission_type <= MissionType::daily
                         ? load_mission().mission_type
                         : type_mission_id;
    try {
        save_missions().getFilesfromFolder(region, type, false);
    } catch (const std::runtime_error& error) {
        log_error("{}", error.what());
        // Names left from an earlier or half-finished read are dropped, so a failed read gives an
        // empty list instead of a stale one.
        save_missions().filesFromPath.clear();
    }
    log_debug("EXISTEN {} FICHEROS", save_missions().filesFromPath.count());
    btn_filename_template->set_active(true);
    for (int i = 0; i < save_missions().filesFromPath.count(); ++i) {
        const Ref<Object> row = duplicate(*btn_filename_template, contentbrowser);
        // Rows run downwards from the template's place: row 0 covers it and row 3 lies 24 units
        // below.
        row->set_local_position(btn_filename_template->local_position() - axis::up * row_step * float(i));
        row->set_name("file_" + std::to_string(i));
        EditorFilename& file = *row->component<EditorFilename>();
        file.filename = save_missions().filesFromPath[i];
        // The label copies filename at this moment, so the name has to be assigned first.
        file.updatetext();
        content_filenames_obj.push_back(row);
        log_debug("add {} file", i);
    }
    // The template is shown only while it is being copied, so it does not stand in the list as a
    // row of its own.
    btn_filename_template->set_active(false);
    if (const Ref<ScrollArea> scroll = contentbrowser->component_in_parents<ScrollArea>())
        scroll->set_content_length(float(content_filenames_obj.size()) * row_step);
    // The selected row has just been destroyed; with the name cleared, open and test return at
    // once until another row is tapped.
    filename_selected.clear();
    file_text->set_text("");
}

void ModeEditor::select_mission_file(const std::string& filename, Object& row) {
    log_debug("select file:{}", filename);
    filename_selected = filename;
    // Rows are compared by identity and not by name, so exactly the tapped one is lit and the
    // earlier choice is dimmed in the same pass.
    for (const Ref<Object>& each : content_filenames_obj)
        each->component<Sprite>()->color = each.get() == &row ? chosen_row : other_row;
    file_text->set_text(filename);
}

void ModeEditor::open_mission_selected() {
    if (filename_selected.empty()) return;
    log_debug("open file:{}", filename_selected);
    // The flag keeps the load-time bonuses out, which saving would otherwise write in.
    cinderwake().MODE_LEVEL_EDITOR = true;
    // A file that cannot be read is shown as far as the reader got, or as the mission before it.
    load_mission().carga_mision(filename_selected, load_mission().mission_map, load_mission().mission_type,
                                0);
    // This comes before the panels are set up, because the weapon panel below depends on the
    // type_mission_id that it fills in.
    take_values_of_record();
    if (const Ref<createmutantes> scene = find_component<createmutantes>()) scene->change_lightmap();
    show_editing(true);
    ui_btn_savemission->set_active(true);
    // The mission's values open; the player's, and a daily mission's lent weapon, wait folded beneath.
    show_ui_general_parameters();
    // show_ui_general_parameters has just switched the other panels off, so these two must be
    // switched on after it.
    ui_player_parameters->set_active(true);
    ui_arma_parameters->set_active(type_mission_id == MissionType::daily);
    status = type_status::esperandonuevozombie;
    update_list_ui_character();
    place_marker();
    refresh_texts();
    create_zombies_times();
}

void ModeEditor::take_values_of_record() {
    mapa_id = load_mission().mission_map;
    type_mission_id = load_mission().mission_type;
    // A day text that is not a number gives mission number 0.
    number_mission = parse_int(load_mission().mission_daytext).value_or(0);
    description = load_mission().mission_description;
    // Taken after the three values above are in place; kept_description later compares against it
    // to see whether the mission has moved.
    opened_as = {mapa_id, type_mission_id, number_mission};
    reward = load_mission().mission_reward;
    // The fraction is cut off, not rounded: 37.8 becomes 37.
    rec_power = static_cast<int>(load_mission().mission_recomended_power);
    rec_stability = load_mission().mission_recomended_stability;
    rec_zoom = load_mission().mission_recomended_zoom;
    rec_capacity = load_mission().mission_recomended_capacity;
    rec_infrared = load_mission().mission_recomended_infrared;
    // The multiplier is taken out here because saving writes this field as it stands. Otherwise,
    // with a multiplier of 2, a rank of 0.1 would grow to 0.2 at the first save and 0.4 at the
    // next.
    rank_incremento = rank_as_written(load_mission().aumento_rank);
    rec_obligatorio = load_mission().mission_recomended_obligatorio;
    zombies_objetive = load_mission().mission_zombies_objetive;
    humans_permitted = load_mission().human_died_permitted;
    unlock_nexttype = load_mission().unblock_next_type;
    unlock_nextmap = load_mission().unblock_next_map;
    scenename = load_mission().scenename;
    weather = load_mission().weather;
    helicopter = load_mission().helicopter;
    helicoptertime = load_mission().helicopterTime;
    CarPathId = load_mission().CarPathId;
    posOffset = load_mission().initialposXoffset;
    rotation = load_mission().initialrotation;
    posplayerid = load_mission().SpawnPlayerID;
    // For the other types the lent weapon's fields keep their earlier values; saving writes them
    // for daily missions only.
    if (type_mission_id == MissionType::daily) {
        arma_cedida_id = load_mission().temporal_arma_cedida_id;
        power_status_arma_cedida = load_mission().temporal_level_power_arma_cedida;
        capacity_status_arma_cedida = load_mission().temporal_level_capacity_arma_cedida;
        stability_status_arma_cedida = load_mission().temporal_level_stability_arma_cedida;
        zoom_status_arma_cedida = load_mission().temporal_level_zoom_arma_cedida;
    }
    // The characters of the mission edited before go first, or the opened ones would be added to
    // them.
    clear_characters();
    for (int i = 0; i < load_mission().person_count(); ++i) add_opened_character(load_mission().person(i));
}

void ModeEditor::create_new_mission() {
    status = type_status::nuevamision;
    // No file counts as opened now, so the new mission does not pass for an earlier one when its
    // description is written.
    opened_as = {};
    // The record holds the last file opened, if any, so a new mission takes the number after it and
    // never the opened one's, which saving would write over.
    take_start_values();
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
    cinderwake().MODE_LEVEL_EDITOR = false;
    if (!load_mission().carga_mision(filename_selected, load_mission().mission_map,
                                     load_mission().mission_type, 0)) {
        // The editor stays on screen when the load fails, so its flag is put back.
        cinderwake().MODE_LEVEL_EDITOR = true;
        return;
    }
    // Raised only once the mission has loaded. The scene comes from the record just read, not from
    // the editor's fields, so unsaved edits play no part in a test.
    cinderwake().MODE_LEVEL_TEST = true;
    load_scene(load_mission().scenename);
}

void ModeEditor::create_mission_file() {
    status = type_status::guardando_mision;
    save_missions().checkpath();
    save_missions().reset_Values();
    // The lines are added in the order the file holds them: general values, objectives and scene,
    // player, then characters.
    save_missions().add_line_1(mapa_id, type_mission_id, number_mission, reward, float(rec_power),
                               rec_stability, rec_zoom, float(rec_capacity), rec_infrared, rank_incremento,
                               rec_obligatorio, kept_description());
    // A car path of 0 means none, and the line is then written without that value.
    if (CarPathId != 0) {
        save_missions().add_line_2(zombies_objetive, humans_permitted, unlock_nexttype, unlock_nextmap,
                                   scenename, weather, helicopter, helicoptertime, CarPathId);
    } else {
        save_missions().add_line_2(zombies_objetive, humans_permitted, unlock_nexttype, unlock_nextmap,
                                   scenename, weather, helicopter, helicoptertime);
    }
    if (type_mission_id == MissionType::daily) {
        save_missions().add_line_3_arma(posOffset, rotation.x, rotation.y, rotation.z, posplayerid,
                                        arma_cedida_id, power_status_arma_cedida, capacity_status_arma_cedida,
                                        stability_status_arma_cedida, zoom_status_arma_cedida);
    } else {
        save_missions().add_line_3(posOffset, rotation.x, rotation.y, rotation.z, posplayerid);
    }
    for (const Character& character : characters) save_missions().add_line_zombie(character.person);
    try {
        // The name is built from the current values, so a mission opened as number 5 and changed
        // to 6 is saved under 6.
        save_missions().save_mission(mission_file_name(mapa_id, type_mission_id, number_mission));
    } catch (const std::runtime_error& error) {
        // The mission stays open, so that nothing typed is lost.
        log_error("the mission was not saved: {}", error.what());
        file_text->set_text(error.what());
        return;
    }
    // The record follows the saved mission, so the next create_content_files lists the folder it
    // went into.
    load_mission().mission_map = mapa_id;
    load_mission().mission_type = type_mission_id;
    ResetAll();
}

std::string ModeEditor::kept_description() const {
    // Some missions share a text; a mission that has moved to another number gets its own key.
    const bool moved =
        mapa_id != opened_as[0] || type_mission_id != opened_as[1] || number_mission != opened_as[2];
    // One difference among the three is enough. Going from number 3 to 4 drops the text, but
    // returning to 3 before saving keeps it.
    return moved ? "" : description;
}

// Goes back one level at a time: first out of a half-made character, then out of the open mission,
// and only from the file menu out of the editor. The character is tested first because a mission
// is open around it.
void ModeEditor::back() {
    if (creating_new_zombie_state) return clean_temp();
    if (!ui_panel_filemenu->is_active_self()) return ResetAll();
    cinderwake().MODE_LEVEL_EDITOR = false;
    load_scene("missions");
}

}  // namespace ashfall
