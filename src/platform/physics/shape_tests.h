#pragma once

#include "platform/physics/collider_index.h"

namespace ashfall {

/// Two meshes never overlap.
bool shapes_overlap(const btCollisionShape& a, const btTransform& a_pose, const btCollisionShape& b,
                    const btTransform& b_pose);

/// A ball, or a ray when the radius is 0, against one collider. The direction has length 1.
std::optional<RayHit> cast_against(const ColliderProxy& target, const Ray& ray, float radius, float reach);

}  // namespace ashfall
