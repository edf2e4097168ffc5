#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/missions/mission_person.h"
#include "editor/widgets/character_editor.h"
#include "editor/widgets/hint_panel.h"
#include "editor/widgets/placed_character.h"
#include "platform/input/finger.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace ashfall {

class CameraTouchActions;
class HelicopterController;
class Line;
class SpawnPlayerValues;
class Sprite;
class Text;
class TextInput;
class createmutantes;
class puntointermedio;

/// The players' level editor. It is loaded over a region's mission scene, whose spawn points become
/// boxes to tap: a character's path runs over up to five of them. Besides its characters a level has a
/// name, objectives, weather and the player's spawn or a helicopter, and is saved as a players' level.
///
/// set_up.cpp opens the level, input.cpp takes the fingers, panels.cpp moves the panels, characters.cpp
/// and character_values.cpp edit the characters, level_values.cpp the rest, and saving.cpp checks and
/// writes the level.
class ModeEditorLocal : public CharacterEditor {
public:
    ModeEditorLocal() : CharacterEditor(last_plain_model) {}

    static void describe(Schema& schema);

    // set_up.cpp
    void Starting1();
    void create_spawns();
    void ResetAll();
    void open_mission();

    // panels.cpp
    void hide_ui_character_parameters();
    void show_ui_character_parameters();
    void show_hide_ui_character_parameters();
    void hide_ui_player_parameters();
    void show_ui_player_parameters();
    void show_hide_ui_player_parameters();
    void show_hide_characters_list();
    void update_list_ui_character();
    void activate_bnt_savemission();
    void deactivate_bnt_savemission();
    void disable_cam_character();
    void activate_collider_boxplayers() { collide_start_boxes(true); }
    void Deactivate_collider_boxplayers() { collide_start_boxes(false); }

    // characters.cpp
    void new_character_line() override;
    void save_character_line();
    /// Drops a new character, or deletes the saved one that is being edited.
    void cancelar_change_character_line();
    void select_character(int unique_idlist, bool iszombielist) override;
    void delete_character(int unique_idlist) override;
    bool is_players_editor() const override { return true; }
    /// A tap on a spawn box while a path is being drawn.
    void tap_spawn(int spawn);
    Color box_colour() const { return BoxColorDefault; }

    // character_values.cpp
    void change_body_up();
    void change_body_down();
    void change_initial_speed_up();
    void change_initial_speed_down();
    void change_waittime1_up() { change_wait(0, wait_step); }
    void change_waittime1_down() { change_wait(0, -wait_step); }
    void change_waittime2_up() { change_wait(1, wait_step); }
    void change_waittime2_down() { change_wait(1, -wait_step); }
    void change_waittime3_up() { change_wait(2, wait_step); }
    void change_waittime3_down() { change_wait(2, -wait_step); }
    void check_ui_character() override;

    // level_values.cpp
    void update_levelname();
    void change_zombiesobjetive_up() { change_counts(1, 0); }
    void change_zombiesobjetive_down() { change_counts(-1, 0); }
    void change_human_permitted_up() { change_counts(0, 1); }
    void change_human_permitted_down() { change_counts(0, -1); }
    void update_zombies_objetive_and_humans(bool newzombie);
    void change_weather();
    void change_helicopter_plus();
    void change_helicopter_minus();
    void change_helicopter_time_add();
    void change_helicopter_time_no();
    void draw_helicopter_line();
    void change_posID_up() { change_spawn(1); }
    void change_posID_down() { change_spawn(-1); }
    void change_Offset_up() { change_offset(1); }
    void change_Offset_down() { change_offset(-1); }
    void change_rotation_x_up() { turn_player({pitch_step, 0}); }
    void change_rotation_x_down() { turn_player({-pitch_step, 0}); }
    void change_rotation_y_up() { turn_player({0, yaw_step}); }
    void change_rotation_y_down() { turn_player({0, -yaw_step}); }
    void update_posPlayer();
    void ResetRotation();
    void updateRotationPlayer();
    void moveCamToPlayer();
    void update_ui_player_parameters();

    // saving.cpp
    bool is_mission_check();
    void create_mission_file();
    void back();

    type_status status = type_status::cero;

    // The level.
    std::string nombremision;
    int mapa_id = 1;
    int rec_power = 0;
    int zombies_objetive = 0;
    int humans_permitted = 0;
    int total_zombies = 0;
    int total_humans = 0;
    std::string weather = "default";
    int helicopter = 0;
    int helicopterTime = 0;
    int PlayerPosId = 0;
    float posOffset = 0;
    Vec3 PlayerRotation;

    // What the editor's tutorial switches.
    Ref<Object> btn_addzombie, btn_addhuman, btn_savecharacter, btn_cancelsavecharacter, btn_back,
        btn_savemission, ui_infopanel;
    Ref<Object> ui_player_parameters, ui_character_parameters_parent;
    Ref<CameraTouchActions> CamEditorTBPan;

private:
    /// The bodies past it have no model to show, up to the superzombies.
    static constexpr int last_plain_model = 9;
    static constexpr float wait_step = 0.5f;
    static constexpr float pitch_step = 5;
    static constexpr float yaw_step = 5;

    void on_create() override;
    void on_start() override;
    void on_late_update() override;

    // set_up.cpp
    void clear_characters();
    void add_opened_character(const MissionPerson& person);

    // input.cpp
    void on_finger_down(const Finger& finger);
    void on_finger_up(const Finger& finger);
    Ref<Object> touched(const Finger& finger) const;

    // panels.cpp
    void set_status(type_status next, bool refresh = true);
    void collide_start_boxes(bool on);
    void fold_list_and_toggle();

    // characters.cpp
    bool is_path_point(int spawn) const;
    void remove_point(std::size_t position);
    void add_point(int spawn);
    void label(int spawn, int position, bool add);
    void remove_labels(int unique_id, const std::vector<int>& path);
    /// Takes the labels of the path being drawn off its markers.
    void unlabel_path();
    void colour_path_boxes(Color color);
    void update_line_renderer_selected();
    void draw_line(Line& line, const std::vector<int>& path, bool zombie, Color color) const;
    Ref<Line> new_line(const std::vector<int>& path, bool zombie, Color color);
    void new_zombie_character_selected();
    /// The model on the first point, and the panel that follows it.
    void create_zombie_character();
    void face_first_leg();
    void clean_temp();
    void end_as_cancelled();
    void delete_at(std::size_t index);
    /// The players' start boxes show their number in white.
    Ref<Object> make_start_box(int id, int spawn, bool zombie) override;

    // character_values.cpp
    void change_wait(int which, float step);
    void check_zombies_blocked();
    void check_if_zombie_blocked();
    void frame_character();

    // level_values.cpp
    void change_counts(int zombies, int humans);
    void change_spawn(int step);
    void change_offset(float step);
    void turn_player(Vec2 pitch_and_yaw);
    SpawnPlayerValues* spawn_values() const;

    // References of the scene.
    Ref<EditorPanelInfo> mypanelinfo;
    Ref<createmutantes> mycreatemutantes;
    Ref<CameraTouchActions> mytouchactions;
    Ref<Line> lineRendererHelicoptero;
    Ref<Object> ui_puntosintermedio_template;
    Ref<Object> boxPlayerEditor;
    std::vector<Ref<SpawnPlayerValues>> spawnplayervalues;
    Ref<HelicopterController> myhelicoptero;

    Ref<Object> ui_player_player_subpanel, ui_player_helicopter_subpanel;
    Ref<Object> ui_downright_ref;
    Ref<Object> ui_btn_savemission;
    Ref<Sprite> ui_btn_savemission_sprite;
    Ref<Object> btn_savezombie, ui_candado_superzombie;
    Ref<TextInput> textinput;
    Ref<Object> loading_obj;
    Ref<Text> loading_text;
    Ref<Text> text_zombies_objetive, text_humans_permitted, text_weather, text_helicopter,
        text_helicopter_time, text_spawn, text_offset, text_pitch, text_yaw;
    Ref<Sprite> icon_weather;

    std::map<int, Ref<puntointermedio>> markers;  ///< By spawn.
    std::vector<Ref<Object>> box_points_selected;
    bool ui_character_parameters_visible = false;
    bool ui_player_parameters_visible = false;
    std::set<int> fingers_on_interface;
};

}  // namespace ashfall
