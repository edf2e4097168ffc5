/*
 * Builds a mission text from a few fields by driving the game's own writer, so that tests follow
 * its format. The writer is shared: text() clears it and fills it in file order, and save() writes
 * out what text() left there.
 */
#pragma once

#include <string>
#include <vector>

#include "core/missions/mission_files.h"
#include "core/missions/mission_source.h"

namespace ashfall {

/// A mission for a test, which names only the values that matter to it.
struct SampleMission {
    int region = 1;
    int type = MissionType::campaign;
    int number = 1;
    float power = 50;
    int zombies = 1;
    int unlocks = UnlockCode::none;
    std::string weather = "sunny";
    int helicopter = 0;
    // One person with default values; use {{}, {}} for two.
    std::vector<MissionPerson> persons{{}};

    std::string file_name() const { return mission_name(region, type, number) + ".txt"; }

    std::string text() const {
        save_missions().reset_Values();
        save_missions().add_line_1(region, type, number, 45, power, 0, 0, 0, 0, 10, 0);
        save_missions().add_line_2(zombies, 1, unlocks, 0, "room3", weather, helicopter, 0);
        save_missions().add_line_3(0, 0, 0, 0, 0);
        for (const MissionPerson& person : persons) save_missions().add_line_zombie(person);
        return save_missions().mission_text();
    }

    /// Into the mission folder.
    void save() const {
        // Called for the lines it leaves in the writer, not for its result.
        text();
        save_missions().save_mission(file_name());
    }
};

}  // namespace ashfall
