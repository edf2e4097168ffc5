#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace ashfall {

/// The scene that a region's missions are played in.
std::string region_scene(int region);

/// What a mission can refer to in a region's map, known without loading the map.
struct MapPlan {
    /// Throws a DataError when there is no such region.
    static MapPlan of(int region);

    std::vector<Vec3> spawns;
    int player_spawns = 0;
    int helicopter_paths = 0;
};

}  // namespace ashfall
