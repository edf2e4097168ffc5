#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/missions/mission_person.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace ashfall {

class Camera;
class Text;

/// The developers' editor of the official mission files, over the scene of the missions that it edits:
/// it lists the files of a region and type, opens one as it is written, changes its mission-wide values
/// and writes it back, or plays it as a test.
class ModeEditor : public Component {
public:
    /// Recorded as the editor goes; nothing shows it.
    enum type_status {
        inicio,
        nuevamision,
        esperandonuevozombie,
        nuevozombie,
        puntoinicial,
        otrospuntos,
        panel_general_abierto,
        panel_player_abierto,
        guardando_mision,
        guardando_zombie,
        zombie_actualizado,
        zombie_seleccionado,
        zombie_eliminado,
    };
    static constexpr float max_zoom = 60, min_zoom = 20;

    static void describe(Schema& schema);

    // File browser.
    void create_content_files();
    void select_mission_file(const std::string& filename, const Ref<Object>& thisbtn);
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

    void zoom_in();
    void zoom_out();
    void OnUpdateZoom(float newzoom);

    type_status status = inicio;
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
    /// The mission's people, written back as they were read.
    std::vector<MissionPerson> characters;

private:
    void on_create() override;
    void on_start() override;
    void on_update() override;
    void ResetAll();
    void take_values_of_record();
    void take_region_of_scene();
    void show_editing(bool editing);
    void refresh_texts();
    void tween_zoom(float to);
    std::string kept_description() const;

    Ref<Camera> CamEditor;
    Ref<Object> ui_panel_filemenu, contentbrowser, btn_filename_template;
    Ref<Object> ui_general_parameters, ui_player_parameters, ui_arma_parameters, ui_btn_savemission;
    std::vector<Ref<Object>> content_filenames_obj;
    Ref<Text> type_text, number_text, reward_text, power_text, stability_text, zoom_text, capacity_text,
        rank_text, obligatorio_text, objective_text, deaths_text, unlock_type_text, unlock_map_text,
        weather_text, helicopter_text, helicopter_time_text, spawn_text, characters_text, weapon_text,
        weapon_levels_text, file_text;

    std::string description;         ///< The text key of the mission that was opened.
    std::array<int, 3> opened_as{};  ///< Its region, type and number.
    float zoom_from = max_zoom, zoom_to = max_zoom, zoom_elapsed = 1;
};

}  // namespace ashfall
