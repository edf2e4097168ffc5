#pragma once

#include <string>
#include <string_view>

#include "core/missions/mission_person.h"
#include "core/state/constants.h"
#include "core/utility/checked_list.h"
#include "platform/math/vector.h"

namespace ashfall {

/// The current mission, and the catalogue and progress of the region last scanned. Whatever sets up,
/// plays or reports a mission reads it here.
struct LoadMission {
    /// Reads a built-in mission, or the named file of the mission folder. A region, type or number of 0
    /// means 1. A failure is logged and answers false: a missing mission leaves the record as it was, a
    /// malformed one leaves what was read before the bad value.
    static bool carga_mision(std::string_view manualfilename, int region, int typemission,
                             int numberofmision);
    /// Whether a mission's text names one of the regions' own scenes.
    static bool checkmission(std::string_view texto);

    /// Makes room for another mission. The scene's name and the weather stay.
    static void reset_record(int region, int number);

    // These keep the sixteen person lists of equal length.
    static int person_count() { return person_initial_position.count(); }
    static MissionPerson person(int index);
    static void add_person(const MissionPerson& person);
    static void clear_persons();

    // The catalogue is whichever mission files exist; nothing lists them.
    static bool existeregion(int selectedmap);
    static void check_available_regions();
    static void load_regions_names();
    /// Lists a region's missions and loads its progress.
    static void busca_misiones_existentes(int selectedmap);
    /// A SpecialMissionKind.
    static int tipo3_mision_secundaria(int region, int typemission, int numberofmision);
    /// `ids_type_mission_1` to `_4`, by mission type.
    static CheckedList<int>& missions_of_type(int type);
    /// `last_mission_1_unblocked` to `_4`, by mission type.
    static int& last_unlocked_of_type(int type);

    /// Saves the progress made by winning the current mission. Its region must be the one last scanned.
    static void unlock_next_mission();
    /// Starts every region's campaign over in the extreme mode.
    static void activar_mode_extreme(bool ismodeextremev2);
    /// Opens region 4 for a player who is in the extreme mode.
    static void activar_mapa4_updates();

    // The header.
    static inline int mission_map = 0;  ///< The region.
    static inline int mission_id = 0;   ///< The region again.
    static inline int mission_type = 0;
    static inline int number_mission = 0;           ///< As asked for.
    static inline std::string mission_daytext;      ///< The number as the file has it.
    static inline std::string mission_description;  ///< A key of the language tables.
    static inline int mission_reward = 0;
    static inline float mission_recomended_power = 0;
    static inline float mission_recomended_stability = 0;  ///< A stability score.
    static inline float mission_recomended_zoom = 0;       ///< A zoom value, not a score.
    static inline int mission_recomended_capacity = 0;
    static inline float mission_recomended_infrared = 0;
    static inline int mission_recomended_obligatorio = 0;
    static inline int mission_recomended_weapon = 0;  ///< Set by the screens, not by the file.
    static inline float aumento_rank = 0;

    // The goal and the scene.
    static inline int mission_zombies_objetive = 0;
    static inline int human_died_permitted = 0;  ///< This many bitten humans lose the mission.
    static inline int unblock_next_type = UnlockCode::none;
    static inline int unblock_next_map = 0;  ///< Opens nothing: regions open in mission select.
    static inline std::string scenename;
    static inline std::string weather;
    static inline int helicopter = 0;  ///< Its path, counted from 1; 0 for none.
    static inline int helicopterTime = 0;
    static inline int CarPathId = 0;               ///< 0 for no car.
    static inline int mission_id_superzombie = 0;  ///< The body of the last superzombie; 0 for none.

    // The player.
    static inline float initialposXoffset = 0;
    static inline Vec3 initialrotation;
    static inline int SpawnPlayerID = 0;
    static inline bool armamento_especifico = false;  ///< The mission lends the weapon below.
    static inline int temporal_arma_cedida_id = 0;
    static inline int temporal_level_power_arma_cedida = 0;
    static inline int temporal_level_capacity_arma_cedida = 0;
    static inline int temporal_level_stability_arma_cedida = 0;
    static inline int temporal_level_zoom_arma_cedida = 0;

    // The persons, in the order of their lines. MissionPerson explains the values.
    static inline CheckedList<int> person_initial_position;
    static inline CheckedList<int> person_objetive_position;
    static inline CheckedList<int> waypoint_intermedio_1, waypoint_intermedio_2, waypoint_intermedio_3;
    static inline CheckedList<float> person_initial_rotation;
    static inline CheckedList<int> person_type_human;
    static inline CheckedList<int> is_objetive;
    static inline CheckedList<int> person_initial_animation_id;
    static inline CheckedList<int> person_cuerpo;
    static inline CheckedList<float> initial_speed;
    static inline CheckedList<float> start_to_up;
    static inline CheckedList<float> start_to_walk;
    static inline CheckedList<float> waittimes0, waittimes1, waittimes2;

    // A player-made level.
    static inline std::string localfilename;
    static inline std::string internalfilename;
    static inline std::string localuserid;

    // The catalogue and the progress.
    static inline CheckedList<std::string> maps_titles;
    static inline std::string actual_map_title;
    static inline CheckedList<int> available_regions;
    static inline CheckedList<int> ids_type_mission_1, ids_type_mission_2, ids_type_mission_3,
        ids_type_mission_4;
    static inline CheckedList<int> special_zombies_ID;  ///< The superzombie of each superzombie day.
    static inline int last_mission_1_unblocked = 0;
    static inline int last_mission_2_unblocked = 0;
    static inline int last_mission_3_unblocked = 0;
    static inline int last_mission_4_unblocked = 0;
    static inline int last_type_mission_selected = 0;
    static inline int last_mission_number_selected = 0;

    // The last mission played.
    static inline int last_map_played = 0;
    static inline int last_type_mission_played = 0;
    static inline int last_number_mission_played = 0;
    static inline int last_mission_completado_played = 0;  ///< A MissionOutcome.
};

}  // namespace ashfall
