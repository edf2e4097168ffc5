#pragma once

#include "platform/math/vector.h"

namespace ashfall {

class SpawnPlayerValues;

/// The limits that a player's spawn point sets on where the sniper stands and looks. Both editors
/// keep their marker within them, so that a level never starts the player where the game would not.
namespace spawn_limits {

/// Where the marker stands for `offset` along the spawn's one free axis. The offset is rounded up to
/// tenths and held within the spawn's range, and comes back as it was held.
Vec3 place(const SpawnPlayerValues& spawn, float& offset);

/// The facing of the middle of the spawn's allowed view, rounded up to tenths.
float middle_yaw(const SpawnPlayerValues& spawn);

/// `rotation` (pitch, yaw) rounded up to tenths and held within the spawn's limits; roll is dropped.
Vec3 held(const SpawnPlayerValues& spawn, Vec3 rotation);

}  // namespace spawn_limits
}  // namespace ashfall
