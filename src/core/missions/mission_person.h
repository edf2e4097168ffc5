#pragma once

#include <array>

#include "core/state/constants.h"

namespace ashfall {

class Fields;

/// One human or zombie of a mission. Places are indices into the scene's spawn points.
struct MissionPerson {
    /// A line of a mission or of a player's level. Throws a DataError.
    static MissionPerson parse(const Fields& line);

    int start = 0;
    int target = 0;                  ///< 0 for none.
    std::array<int, 3> waypoints{};  ///< 0 for none.
    float rotation = 0;
    int kind = PersonKind::human;
    int is_objective = 0;
    int animation = 0;
    int body = 0;
    float speed = 0;
    float rise_delay = 0;
    float walk_delay = 0;
    std::array<float, 3> waits{};  ///< Seconds at each waypoint.

    friend bool operator==(const MissionPerson&, const MissionPerson&) = default;
};

}  // namespace ashfall
