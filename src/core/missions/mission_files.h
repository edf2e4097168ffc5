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
    void reset_Values();
    /// The description key is made of the three numbers unless one is given.
    void add_line_1(int region, int type, int mission_number, int reward, float rec_power,
                    float rec_stability, float rec_zoom, float rec_capacity, float rec_infrared, float rank,
                    int rec_obligatorio, std::string_view description = {});
    void add_line_2(int zombies_objective, int humans_permitted, int unlock_nexttype, int unlock_nextmap,
                    std::string_view scenename, std::string_view weather);
    void add_line_2(int zombies_objective, int humans_permitted, int unlock_nexttype, int unlock_nextmap,
                    std::string_view scenename, std::string_view weather, int helicopter, int helicopterTime);
    void add_line_2(int zombies_objective, int humans_permitted, int unlock_nexttype, int unlock_nextmap,
                    std::string_view scenename, std::string_view weather, int helicopter, int helicopterTime,
                    int carPathid);
    void add_line_3(float posOffset, float rotation_x, float rotation_y, float rotation_z, int posplayerid);
    void add_line_3_arma(float posOffset, float rotation_x, float rotation_y, float rotation_z,
                         int posplayerid, int idarma, int powerstatus, int capacitystatus,
                         int stabilitystatus, int zoomstatus);
    /// Takes named values, because sixteen numbers in the wrong order would still compile.
    void add_line_zombie(const MissionPerson& person);
    /// The lines collected so far, as a file holds them.
    std::string mission_text();
    void save_mission(std::string_view filename);

    // File names are relative to the mission folder.
    void checkpath();
    std::string full_path(std::string_view filename);
    bool existfile(std::string_view filename);
    /// Lists the missions of a region and type into `filesFromPath`. Unless `onlyread`, a missing folder is
    /// created.
    void getFilesfromFolder(int map, int tipo, bool onlyread);
    /// Never overwrites a file.
    void copyResourcesToDocuments();
    /// The same, unless the save store says that it has been done.
    void copy_built_in_missions_once();

    /// Adds a row for each mission file of regions 1 to 4 to the statistics of its region and type.
    void export_estadisticas();
    /// Adds the row of the current mission.
    void export_missions_estadisticas_weapons(std::string_view manualfilename);

    std::string filepath;  ///< The mission folder, ending in "/".
    CheckedList<std::string> filesFromPath;

private:
    std::string header_line;
    std::string goal_line;
    std::string player_line;
    std::vector<std::string> person_lines;
};

/// The process's one `SaveMissions`, made when it is first asked for.
inline SaveMissions& save_missions() {
    return process_wide<SaveMissions>();
}

}  // namespace ashfall
