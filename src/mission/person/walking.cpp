/*
 * Finds the ground under a walker and eases its height and heading, leaving the steps forward to
 * the caller.
 */
#include "mission/person/walking.h"

#include "platform/physics/queries.h"
#include "platform/time/clock.h"

namespace ashfall::walking {

std::optional<float> ground_below(Vec3 feet, LayerMask ground) {
    const auto hit = raycast({feet + axis::up, axis::down}, 100, ground);
    // The ray starts above the feet, so a hit this close is something at head height, not ground.
    if (!hit || hit->distance <= 0.15f) return std::nullopt;
    return hit->point.y;
}

void settle(Object& walker, float ground_height) {
    Vec3 position = walker.position();
    if (std::abs(position.y - ground_height) <= 0.05f) return;
    position.y = blend(position.y, ground_height, delta_time());
    walker.set_position(position);
}

void turn_towards(Object& walker, Vec3 goal, float speed) {
    const Vec3 way = normalized(goal - walker.position());
    // At the goal there is no direction to face, so the heading stays.
    if (way != Vec3() && speed > 0)
        walker.set_rotation(blend(walker.rotation(), look_rotation(way), speed * 0.5f));
}

}  // namespace ashfall::walking
