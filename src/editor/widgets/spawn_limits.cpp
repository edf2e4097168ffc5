#include "editor/widgets/spawn_limits.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall::spawn_limits {
namespace {

float up_to_tenths(float value) {
    return std::ceil(value * 10) / 10;
}

float into_circle(float angle) {
    if (angle > 360) angle -= 360;
    if (angle < 0) angle += 360;
    return angle;
}

/// Holds an angle whose limits wrap round 0: below 180 at most `low`, from 180 at least `high`.
float held_round_zero(float angle, float low, float high) {
    angle = into_circle(angle);
    return angle < 180 ? std::min(angle, low) : std::max(angle, high);
}

}  // namespace

Vec3 place(const SpawnPlayerValues& spawn, float& offset) {
    Vec3 place = spawn.object().position();
    offset = up_to_tenths(offset);
    if (spawn.offsetX_max != 0) {
        const float x = std::clamp(place.x + offset, spawn.offsetX_min, spawn.offsetX_max);
        offset = x - place.x;
        place.x = x;
    } else {
        const float z = std::clamp(place.z + offset, spawn.offsetZ_min, spawn.offsetZ_max);
        offset = z - place.z;
        place.z = z;
    }
    return place;
}

float middle_yaw(const SpawnPlayerValues& spawn) {
    if (spawn.ladooPuesto) {
        // A plain interval: its middle faces the allowed view.
        return up_to_tenths((spawn.yaw_min + spawn.yaw_max) / 2);
    }
    // The middle of the arc from the maximum up through 360 to the minimum.
    float yaw = spawn.yaw_min - (spawn.yaw_min + 360 - spawn.yaw_max) / 2;
    if (yaw < 0) yaw += 360;
    return up_to_tenths(yaw);
}

Vec3 held(const SpawnPlayerValues& spawn, Vec3 rotation) {
    float yaw = up_to_tenths(rotation.y);
    yaw = spawn.ladooPuesto ? std::clamp(yaw, spawn.yaw_min, spawn.yaw_max)
                            : held_round_zero(yaw, spawn.yaw_min, spawn.yaw_max);
    const float pitch = held_round_zero(up_to_tenths(rotation.x), spawn.pitch_min, spawn.pitch_max);
    return {pitch, yaw, 0};
}

}  // namespace ashfall::spawn_limits
