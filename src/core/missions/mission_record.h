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

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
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
    static inline Values& values = process_wide<Values>();

    static inline auto& mission_map = values.mission_map;
    static inline auto& mission_id = values.mission_id;
    static inline auto& mission_type = values.mission_type;
    static inline auto& number_mission = values.number_mission;
    static inline auto& mission_daytext = values.mission_daytext;
    static inline auto& mission_description = values.mission_description;
    static inline auto& mission_reward = values.mission_reward;
    static inline auto& mission_recomended_power = values.mission_recomended_power;
    static inline auto& mission_recomended_stability = values.mission_recomended_stability;
    static inline auto& mission_recomended_zoom = values.mission_recomended_zoom;
    static inline auto& mission_recomended_capacity = values.mission_recomended_capacity;
    static inline auto& mission_recomended_infrared = values.mission_recomended_infrared;
    static inline auto& mission_recomended_obligatorio = values.mission_recomended_obligatorio;
    static inline auto& mission_recomended_weapon = values.mission_recomended_weapon;
    static inline auto& aumento_rank = values.aumento_rank;
    static inline auto& mission_zombies_objetive = values.mission_zombies_objetive;
    static inline auto& human_died_permitted = values.human_died_permitted;
    static inline auto& unblock_next_type = values.unblock_next_type;
    static inline auto& unblock_next_map = values.unblock_next_map;
    static inline auto& scenename = values.scenename;
    static inline auto& weather = values.weather;
    static inline auto& helicopter = values.helicopter;
    static inline auto& helicopterTime = values.helicopterTime;
    static inline auto& CarPathId = values.CarPathId;
    static inline auto& mission_id_superzombie = values.mission_id_superzombie;
    static inline auto& initialposXoffset = values.initialposXoffset;
    static inline auto& initialrotation = values.initialrotation;
    static inline auto& SpawnPlayerID = values.SpawnPlayerID;
    static inline auto& armamento_especifico = values.armamento_especifico;
    static inline auto& temporal_arma_cedida_id = values.temporal_arma_cedida_id;
    static inline auto& temporal_level_power_arma_cedida = values.temporal_level_power_arma_cedida;
    static inline auto& temporal_level_capacity_arma_cedida = values.temporal_level_capacity_arma_cedida;
    static inline auto& temporal_level_stability_arma_cedida = values.temporal_level_stability_arma_cedida;
    static inline auto& temporal_level_zoom_arma_cedida = values.temporal_level_zoom_arma_cedida;
    static inline auto& person_initial_position = values.person_initial_position;
    static inline auto& person_objetive_position = values.person_objetive_position;
    static inline auto& waypoint_intermedio_1 = values.waypoint_intermedio_1;
    static inline auto& waypoint_intermedio_2 = values.waypoint_intermedio_2;
    static inline auto& waypoint_intermedio_3 = values.waypoint_intermedio_3;
    static inline auto& person_initial_rotation = values.person_initial_rotation;
    static inline auto& person_type_human = values.person_type_human;
    static inline auto& is_objetive = values.is_objetive;
    static inline auto& person_initial_animation_id = values.person_initial_animation_id;
    static inline auto& person_cuerpo = values.person_cuerpo;
    static inline auto& initial_speed = values.initial_speed;
    static inline auto& start_to_up = values.start_to_up;
    static inline auto& start_to_walk = values.start_to_walk;
    static inline auto& waittimes0 = values.waittimes0;
    static inline auto& waittimes1 = values.waittimes1;
    static inline auto& waittimes2 = values.waittimes2;
    static inline auto& localfilename = values.localfilename;
    static inline auto& internalfilename = values.internalfilename;
    static inline auto& localuserid = values.localuserid;
    static inline auto& maps_titles = values.maps_titles;
    static inline auto& actual_map_title = values.actual_map_title;
    static inline auto& available_regions = values.available_regions;
    static inline auto& ids_type_mission_1 = values.ids_type_mission_1;
    static inline auto& ids_type_mission_2 = values.ids_type_mission_2;
    static inline auto& ids_type_mission_3 = values.ids_type_mission_3;
    static inline auto& ids_type_mission_4 = values.ids_type_mission_4;
    static inline auto& special_zombies_ID = values.special_zombies_ID;
    static inline auto& last_mission_1_unblocked = values.last_mission_1_unblocked;
    static inline auto& last_mission_2_unblocked = values.last_mission_2_unblocked;
    static inline auto& last_mission_3_unblocked = values.last_mission_3_unblocked;
    static inline auto& last_mission_4_unblocked = values.last_mission_4_unblocked;
    static inline auto& last_type_mission_selected = values.last_type_mission_selected;
    static inline auto& last_mission_number_selected = values.last_mission_number_selected;
    static inline auto& last_map_played = values.last_map_played;
    static inline auto& last_type_mission_played = values.last_type_mission_played;
    static inline auto& last_number_mission_played = values.last_number_mission_played;
    static inline auto& last_mission_completado_played = values.last_mission_completado_played;
};

}  // namespace ashfall
