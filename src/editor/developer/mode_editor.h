#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/missions/mission_person.h"
#include "editor/widgets/character_editor.h"
#include "editor/widgets/editor_status.h"
#include "editor/widgets/file_row.h"
#include "editor/widgets/placed_character.h"
#include "platform/input/finger.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace ashfall {

class Camera;
class CameraTouchActions;
class Line;
class SpawnPlayerValues;
class Text;

/// The developers' editor of the official mission files, over the scene of the missions that it edits:
/// it lists the files of a region and type, opens one as it is written, changes its mission-wide values
/// and writes it back, or plays it as a test. Its characters walk paths over the map's spawn boxes, as
/// in the players' editor.
///
/// mode_editor.cpp sets the editor up and zooms, file_browser.cpp lists, opens, tests and writes the
/// files, mission_values.cpp has the mission-wide values, characters.cpp and character_values.cpp the
/// characters, player.cpp the player's spawn, and input.cpp the fingers and the panels.
class ModeEditor : public CharacterEditor, public MissionFileEditor {
public:
    static constexpr float max_zoom = 60, min_zoom = 20;

    ModeEditor() : CharacterEditor(last_plain_model) {}

    static void describe(Schema& schema);

    // The files; file_browser.cpp.
    void create_content_files();
    void select_mission_file(const std::string& filename, Object& row) override;
    void open_mission_selected();
    void create_new_mission();
    void test_mission_file();
    /// Writes the mission over any file of its name.
    void create_mission_file();
    void back();

    // Mission values; mission_values.cpp.
    void change_type_map_up();
    void change_type_map_down();
    void change_number_mission_up();
    void change_number_mission_down();
    void change_reward_up();
    void change_reward_down();
    void change_rec_power_up();
    void change_rec_power_down();
    void change_rec_stability_up();
    void change_rec_stability_down();
    void change_rec_zoom_up();
    void change_rec_zoom_down();
    void change_rec_capacity_up();
    void change_rec_capacity_down();
    void change_rank_up();
    void change_rank_down();
    void change_obligatorio_up();
    void change_obligatorio_down();
    void change_unlonextmode_yes();
    void change_unlonextmode_no();
    void change_unlocknextmap_yes();
    void change_unlocknextmap_no();
    void change_helicopter_yes();
    void change_helicopter_no();
    void change_helicopter_time_add();
    void change_helicopter_time_no();
    void change_zombiesobjetive_up();
    void change_zombiesobjetive_down();
    void change_human_permitted_up();
    void change_human_permitted_down();
    void change_weather();
    void change_arma_cedida();
    void change_status_power_up();
    void change_status_power_down();
    void change_status_stability_up();
    void change_status_stability_down();
    void change_status_zoom_up();
    void change_status_zoom_down();
    void change_status_capacity_up();
    void change_status_capacity_down();

    // Characters; characters.cpp.
    void new_character_line() override;
    /// A new human whose start is a spawn box picked at random.
    void new_human_random_line();
    void save_character_line();
    void select_character(int unique_idlist, bool iszombielist) override;
    void delete_character(int unique_idlist) override;
    /// A tap on a spawn box while a path is being drawn.
    void tap_spawn(int spawn);
    void show_hide_characters_list();
    void update_list_ui_character();

    // The character panel; character_values.cpp.
    void change_body_up();
    void change_body_down();
    void change_initial_speed_up();
    void change_initial_speed_down();
    void change_waittime1_up() { change_wait(0, 1); }
    void change_waittime1_down() { change_wait(0, -1); }
    void change_waittime2_up() { change_wait(1, 1); }
    void change_waittime2_down() { change_wait(1, -1); }
    void change_waittime3_up() { change_wait(2, 1); }
    void change_waittime3_down() { change_wait(2, -1); }
    void check_ui_character() override;

    // The player's spawn; player.cpp.
    void change_posID_up() { change_spawn(1); }
    void change_posID_down() { change_spawn(-1); }
    void change_Offset_up() { change_offset(1); }
    void change_Offset_down() { change_offset(-1); }
    void change_rotation_x_up() { turn_player({5, 0}); }
    void change_rotation_x_down() { turn_player({-5, 0}); }
    void change_rotation_y_up() { turn_player({0, 5}); }
    void change_rotation_y_down() { turn_player({0, -5}); }
    void update_posPlayer();
    void ResetRotation();
    void updateRotationPlayer();

    // Panels; input.cpp.
    void show_hide_general_parameters();
    void show_ui_general_parameters();
    void hide_ui_general_parameters();
    void show_hide_ui_player_parameters();
    void show_ui_player_parameters();
    void hide_ui_player_parameters();
    void show_hide_ui_arma_parameters();
    void show_ui_arma_parameters();
    void hide_ui_arma_parameters();
    void show_hide_ui_character_parameters();
    void show_ui_character_parameters();
    void hide_ui_character_parameters();

    void zoom_in();
    void zoom_out();
    void OnUpdateZoom(float newzoom);
    void create_secretbox() {}
    void delete_secretbox() {}

    type_status status = type_status::inicio;  ///< Recorded as the editor goes; nothing shows it.
    std::string filename_selected;
    float actual_zoom = max_zoom;

    int mapa_id = 1;
    int type_mission_id = 3;
    int number_mission = 1;
    int reward = 0;
    int rec_power = 0;
    float rec_stability = 0;
    float rec_zoom = 0;
    int rec_capacity = 0;
    float rec_infrared = 0;
    float rank_incremento = 0;
    int rec_obligatorio = 0;
    int zombies_objetive = 0;
    int humans_permitted = 0;
    int unlock_nexttype = 0;
    int unlock_nextmap = 0;
    std::string scenename;
    std::string weather = "default";
    int helicopter = 0;
    int helicoptertime = 0;
    int CarPathId = 0;
    float posOffset = 0;
    Vec3 rotation;
    int posplayerid = 0;
    int arma_cedida_id = 0;
    int power_status_arma_cedida = 1;
    int stability_status_arma_cedida = 1;
    int zoom_status_arma_cedida = 1;
    int capacity_status_arma_cedida = 1;
    Ref<Object> selected;  ///< The object that the last finger landed on.

private:
    /// The bodies past it have no model to show, up to the superzombies.
    static constexpr int last_plain_model = 11;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void ResetAll();
    void take_values_of_record();
    void take_region_of_scene();
    void show_editing(bool editing);
    void refresh_texts();
    void change_type(int type);
    void take_start_values();
    void tween_zoom(float to);
    std::string kept_description() const;
    void create_spawns();
    void place_marker();
    void show_new_character_buttons(bool shown);
    /// Unfolds `panel` at the panels' place and hides the other three, folded; none for no panel.
    void show_only_panel(const Ref<Object>& panel);
    /// Folds `panel` below the panels' place and brings back those that wait folded there.
    void fold_panel(const Ref<Object>& panel);
    /// The mission's and player's panels, and a daily mission's lent weapon, back where they were left.
    void bring_back_folded();
    bool is_unfolded(const Ref<Object>& panel) const;

    // characters.cpp
    void clear_characters();
    void add_opened_character(const MissionPerson& person);
    void add_point(int spawn);
    void remove_point(std::size_t position);
    void draw_line(Line& line, const std::vector<int>& path, Color color) const;
    Ref<Line> new_line(const std::vector<int>& path, Color color);
    void face_first_leg();
    void clean_temp();
    void delete_at(std::size_t index);
    void recount_objectives(bool newzombie);

    // character_values.cpp
    void change_wait(int which, int direction);
    void frame_character();

    // player.cpp
    void change_spawn(int step);
    void change_offset(float step);
    void turn_player(Vec2 pitch_and_yaw);
    SpawnPlayerValues* spawn_values() const;

    // input.cpp
    void on_finger_down(const Finger& finger);
    void on_finger_up(const Finger& finger);

    Ref<Camera> CamEditor;
    Ref<CameraTouchActions> CamEditorTBPan;
    Ref<Object> boxPlayerEditor;
    std::vector<Ref<SpawnPlayerValues>> spawnplayervalues;
    Ref<Object> ui_upper_left_ref, ui_panel_tabs, ui_downleft_menu_ref;
    Ref<Object> ui_btn_newhuman, ui_btn_newzombie, ui_btn_newzombierandom, ui_btn_savecharacter,
        ui_touchfirstbutton;
    Ref<Text> ui_touchfirst_text;
    Ref<Text> offset_text, pitch_text, yaw_text;
    Ref<Text> power_level_text, stability_level_text, zoom_level_text, capacity_level_text;

    Ref<Object> ui_panel_filemenu, contentbrowser, btn_filename_template;
    Ref<Object> ui_general_parameters, ui_player_parameters, ui_arma_parameters, ui_btn_savemission;
    std::vector<Ref<Object>> content_filenames_obj;
    Ref<Text> type_text, number_text, reward_text, power_text, stability_text, zoom_text, capacity_text,
        rank_text, obligatorio_text, objective_text, deaths_text, unlock_type_text, unlock_map_text,
        weather_text, helicopter_text, helicopter_time_text, spawn_text, weapon_text, file_text;

    std::string description;         ///< The text key of the mission that was opened.
    std::array<int, 3> opened_as{};  ///< Its region, type and number.
    float zoom_from = max_zoom, zoom_to = max_zoom, zoom_elapsed = 1;
};

}  // namespace ashfall
