/*
 * World queries for the game, each turned into a call on the collider index. Layers and the choice
 * about triggers become one group mask, and shapes are made for the length of a call.
 */
#include "platform/physics/queries.h"

#include "platform/physics/physics.h"

namespace ashfall {
namespace {

// The second mask holds the trigger layers and stays empty when triggers are ignored.
GroupMask groups_of(LayerMask layers, Triggers triggers) {
    return {layers, triggers == Triggers::met ? layers : LayerMask()};
}

}  // namespace

std::optional<RayHit> raycast(const Ray& ray, float reach, LayerMask layers, Triggers triggers) {
    // A ray is a ball of radius 0, so both casts share one path.
    return sphere_cast(ray, 0, reach, layers, triggers);
}

std::optional<RayHit> sphere_cast(const Ray& ray, float radius, float reach, LayerMask layers,
                                  Triggers triggers) {
    return physics().colliders.cast(ray, radius, reach, groups_of(layers, triggers));
}

std::vector<Ref<Collider>> overlap_sphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return physics().colliders.overlapping(btSphereShape(radius), to_bullet(center, Quat()),
                                           groups_of(layers, triggers));
}

std::vector<Ref<Collider>> overlap_box(Vec3 center, Vec3 size, Quat rotation, LayerMask layers,
                                       Triggers triggers) {
    // Bullet takes half extents: a size of (2, 4, 6) becomes (1, 2, 3).
    return physics().colliders.overlapping(btBoxShape(to_bullet(size / 2.0f)), to_bullet(center, rotation),
                                           groups_of(layers, triggers));
}

}  // namespace ashfall
