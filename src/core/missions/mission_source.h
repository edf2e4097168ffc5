#pragma once

#include <optional>
#include <string>

// Where missions are found: among the built-in texts or, with `MODE_LEVEL_LOADFROMRESOURCES` off, as
// files of the mission folder.

namespace ashfall {

/// The lines of a mission's text. Every line from `first_person` on is a person.
struct MissionLine {
    static constexpr int header = 0;
    static constexpr int goal = 1;
    static constexpr int player = 2;
    static constexpr int first_person = 3;
};

/// "scenes/2/3/mission_2_3_14". A file has ".txt" added.
std::string mission_name(int region, int type, int number);

bool mission_exists(int region, int type, int number);
std::optional<std::string> find_mission_text(int region, int type, int number);

}  // namespace ashfall
