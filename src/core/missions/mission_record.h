#pragma once

#include <string>
#include <string_view>

#include "core/missions/mission_person.h"
#include "core/state/constants.h"
#include "core/utility/checked_list.h"
#include "platform/base/process_state.h"
#include "platform/math/vector.h"

namespace ashfall {

/// The current mission, and the catalogue and progress of the region last scanned. Whatever sets up,
/// plays or reports a mission reads it here.
struct LoadMission {
    /// Reads a built-in mission, or the named file of the mission folder. A region, type or number of 0
    /// means 1. A failure is logged and answers false: a missing mission leaves the record as it was, a
    /// malformed one leaves what was read before the bad value.
    bool carga_mision(std::string_view manualfilename, int region, int typemission, int numberofmision);
    /// Whether a mission's text names one of the regions' own scenes.
    bool checkmission(std::string_view texto);

    /// Makes room for another mission. The scene's name and the weather stay.
    void reset_record(int region, int number);

    // These keep the sixteen person lists of equal length.
    int person_count() { return person_initial_position.count(); }
    MissionPerson person(int index);
    void add_person(const MissionPerson& person);
    void clear_persons();

    // The catalogue is whichever mission files exist; nothing lists them.
    bool existeregion(int selectedmap);
    void check_available_regions();
    void load_regions_names();
    /// Lists a region's missions and loads its progress.
    void busca_misiones_existentes(int selectedmap);
    /// A SpecialMissionKind.
    int tipo3_mision_secundaria(int region, int typemission, int numberofmision);
    /// `ids_type_mission_1` to `_4`, by mission type.
    CheckedList<int>& missions_of_type(int type);
    /// `last_mission_1_unblocked` to `_4`, by mission type.
    int& last_unlocked_of_type(int type);

    /// Saves the progress made by winning the current mission. Its region must be the one last scanned.
    void unlock_next_mission();
    /// Starts every region's campaign over in the extreme mode.
    void activar_mode_extreme(bool ismodeextremev2);
    /// Opens region 4 for a player who is in the extreme mode.
    void activar_mapa4_updates();

    // The header.
    int mission_map = 0;  ///< The region.
    int mission_id = 0;   ///< The region again.
    int mission_type = 0;
    int number_mission = 0;           ///< As asked for.
    std::string mission_daytext;      ///< The number as the file has it.
    std::string mission_description;  ///< A key of the language tables.
    int mission_reward = 0;
    float mission_recomended_power = 0;
    float mission_recomended_stability = 0;  ///< A stability score.
    float mission_recomended_zoom = 0;       ///< A zoom value, not a score.
    int mission_recomended_capacity = 0;
    float mission_recomended_infrared = 0;
    int mission_recomended_obligatorio = 0;
    int mission_recomended_weapon = 0;  ///< Set by the screens, not by the file.
    float aumento_rank = 0;

    // The goal and the scene.
    int mission_zombies_objetive = 0;
    int human_died_permitted = 0;  ///< This many bitten humans lose the mission.
    int unblock_next_type = UnlockCode::none;
    int unblock_next_map = 0;  ///< Opens nothing: regions open in mission select.
    std::string scenename;
    std::string weather;
    int helicopter = 0;  ///< Its path, counted from 1; 0 for none.
    int helicopterTime = 0;
    int CarPathId = 0;               ///< 0 for no car.
    int mission_id_superzombie = 0;  ///< The body of the last superzombie; 0 for none.

    // The player.
    float initialposXoffset = 0;
    Vec3 initialrotation;
    int SpawnPlayerID = 0;
    bool armamento_especifico = false;  ///< The mission lends the weapon below.
    int temporal_arma_cedida_id = 0;
    int temporal_level_power_arma_cedida = 0;
    int temporal_level_capacity_arma_cedida = 0;
    int temporal_level_stability_arma_cedida = 0;
    int temporal_level_zoom_arma_cedida = 0;

    // The persons, in the order of their lines. MissionPerson explains the values.
    CheckedList<int> person_initial_position;
    CheckedList<int> person_objetive_position;
    CheckedList<int> waypoint_intermedio_1, waypoint_intermedio_2, waypoint_intermedio_3;
    CheckedList<float> person_initial_rotation;
    CheckedList<int> person_type_human;
    CheckedList<int> is_objetive;
    CheckedList<int> person_initial_animation_id;
    CheckedList<int> person_cuerpo;
    CheckedList<float> initial_speed;
    CheckedList<float> start_to_up;
    CheckedList<float> start_to_walk;
    CheckedList<float> waittimes0, waittimes1, waittimes2;

    // A player-made level.
    std::string localfilename;
    std::string internalfilename;
    std::string localuserid;

    // The catalogue and the progress.
    CheckedList<std::string> maps_titles;
    std::string actual_map_title;
    CheckedList<int> available_regions;
    CheckedList<int> ids_type_mission_1, ids_type_mission_2, ids_type_mission_3, ids_type_mission_4;
    CheckedList<int> special_zombies_ID;  ///< The superzombie of each superzombie day.
    int last_mission_1_unblocked = 0;
    int last_mission_2_unblocked = 0;
    int last_mission_3_unblocked = 0;
    int last_mission_4_unblocked = 0;
    int last_type_mission_selected = 0;
    int last_mission_number_selected = 0;

    // The last mission played.
    int last_map_played = 0;
    int last_type_mission_played = 0;
    int last_number_mission_played = 0;
    int last_mission_completado_played = 0;  ///< A MissionOutcome.
};

/// The process's one `LoadMission`, made when it is first asked for.
inline LoadMission& load_mission() {
    return process_wide<LoadMission>();
}

}  // namespace ashfall
