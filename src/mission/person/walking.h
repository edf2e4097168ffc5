#pragma once

#include <optional>

#include "platform/math/layer_mask.h"
#include "platform/scene/object.h"

/// How persons and dogs get about: in straight lines, through anything, held to the ground by a probe.
namespace ashfall::walking {

// Squared distances.
inline constexpr float waypoint_reach = 0.5f;
inline constexpr float target_reach = 0.2f;

/// Units a second, each second.
inline constexpr float acceleration = 0.5f;

std::optional<float> ground_below(Vec3 feet, LayerMask ground);

/// Eases the walker's height towards the ground's.
void settle(Object& walker, float ground_height);
/// The faster the walker, the sharper it turns.
void turn_towards(Object& walker, Vec3 goal, float speed);

}  // namespace ashfall::walking
