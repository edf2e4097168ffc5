#pragma once

#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/layer_mask.h"
#include "platform/physics/collider.h"

namespace ashfall {

struct RayHit {
    Ref<Collider> collider;
    Ref<Object> object;  ///< The collider's own, not that of its body.
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class Triggers { ignored, met };

// Every query sees the colliders where they are at this moment.

/// The first collider in the way. One that the ray starts inside is not met.
std::optional<RayHit> raycast(const Ray& ray, float reach, LayerMask layers,
                              Triggers triggers = Triggers::ignored);
/// The same for a ball; `distance` is how far its centre got.
std::optional<RayHit> sphere_cast(const Ray& ray, float radius, float reach, LayerMask layers,
                                  Triggers triggers = Triggers::ignored);

/// In the order in which the colliders appeared.
std::vector<Ref<Collider>> overlap_sphere(Vec3 center, float radius, LayerMask layers,
                                          Triggers triggers = Triggers::ignored);
std::vector<Ref<Collider>> overlap_box(Vec3 center, Vec3 size, Quat rotation, LayerMask layers,
                                       Triggers triggers = Triggers::ignored);

}  // namespace ashfall
