#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/missions/mission_person.h"
#include "core/utility/checked_list.h"
#include "platform/base/process_state.h"

namespace ashfall {

/// The mission folder on the device, where the developers' editor works: the writer of the mission
/// format, the copy of the built-in missions and the export of statistics. A FileError reaches the caller.
class SaveMissions {
public:
    // The writer collects a mission line by line, then saves it.
    static void reset_Values();
    /// The description key is made of the three numbers unless one is given.
    static void add_line_1(int region, int type, int mission_number, int reward, float rec_power,
                           float rec_stability, float rec_zoom, float rec_capacity, float rec_infrared,
                           float rank, int rec_obligatorio, std::string_view description = {});
    static void add_line_2(int zombies_objective, int humans_permitted, int unlock_nexttype,
                           int unlock_nextmap, std::string_view scenename, std::string_view weather);
    static void add_line_2(int zombies_objective, int humans_permitted, int unlock_nexttype,
                           int unlock_nextmap, std::string_view scenename, std::string_view weather,
                           int helicopter, int helicopterTime);
    static void add_line_2(int zombies_objective, int humans_permitted, int unlock_nexttype,
                           int unlock_nextmap, std::string_view scenename, std::string_view weather,
                           int helicopter, int helicopterTime, int carPathid);
    static void add_line_3(float posOffset, float rotation_x, float rotation_y, float rotation_z,
                           int posplayerid);
    static void add_line_3_arma(float posOffset, float rotation_x, float rotation_y, float rotation_z,
                                int posplayerid, int idarma, int powerstatus, int capacitystatus,
                                int stabilitystatus, int zoomstatus);
    /// Takes named values, because sixteen numbers in the wrong order would still compile.
    static void add_line_zombie(const MissionPerson& person);
    /// The lines collected so far, as a file holds them.
    static std::string mission_text();
    static void save_mission(std::string_view filename);

    // File names are relative to the mission folder.
    static void checkpath();
    static std::string full_path(std::string_view filename);
    static bool existfile(std::string_view filename);
    /// Lists the missions of a region and type into `filesFromPath`. Unless `onlyread`, a missing folder is
    /// created.
    static void getFilesfromFolder(int map, int tipo, bool onlyread);
    /// Never overwrites a file.
    static void copyResourcesToDocuments();
    /// The same, unless the save store says that it has been done.
    static void copy_built_in_missions_once();

    /// Adds a row for each mission file of regions 1 to 4 to the statistics of its region and type.
    static void export_estadisticas();
    /// Adds the row of the current mission.
    static void export_missions_estadisticas_weapons(std::string_view manualfilename);

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
        std::string filepath;  ///< The mission folder, ending in "/".
        CheckedList<std::string> filesFromPath;

        std::string header_line;
        std::string goal_line;
        std::string player_line;
        std::vector<std::string> person_lines;
    };
    static inline Values& values = process_wide<Values>();

    static inline auto& filepath = values.filepath;
    static inline auto& filesFromPath = values.filesFromPath;

private:
    static inline auto& header_line = values.header_line;
    static inline auto& goal_line = values.goal_line;
    static inline auto& player_line = values.player_line;
    static inline auto& person_lines = values.person_lines;
};

}  // namespace ashfall
