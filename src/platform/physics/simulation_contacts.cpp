// What the simulation's bodies bump into.

#include <algorithm>

#include "platform/physics/simulation.h"

namespace ashfall {

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto is_obstacle = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    // Only the group of a is held against the mask of b, so the layer rules have to agree in both
    // directions.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(is_obstacle(a) && is_obstacle(b));
}

std::optional<RayHit> Simulation::cast_at_obstacles(const SimulatedBody& body, const Ray& ray, float reach) {
    const LayerMask layers = rules_.obstacles & rules_.collides_with[body.layer()];
    return colliders_.cast(ray, 0, reach, {layers}, &body.owner().object());
}

void Simulation::refresh_obstacles() {
    for (const ColliderGroup* group : colliders_.groups({rules_.obstacles})) {
        for (const ColliderProxy* proxy : group->members) {
            // The counter kept from the last call picks out what changed since; other scenery
            // costs one comparison.
            if (proxy->changed_at > obstacles_placed_at_) place_obstacle(*proxy);
        }
    }
    obstacles_placed_at_ = colliders_.changes();
}

void Simulation::place_obstacle(const ColliderProxy& proxy) {
    const Ref<RigidBody> body = proxy.collider.body();
    // A simulated body carries its colliders in its own shape; as obstacles too, they would
    // collide with it.
    if (body && body->simulated()) return remove_obstacle(proxy);
    if (const auto old = obstacles_.find(proxy.id);
        old != obstacles_.end() && old->second.shape != proxy.shape) {
        remove_obstacle(proxy);
    }

    // Creates an empty obstacle for a new id, told apart below by its missing shape. Map entries
    // never move, so Bullet can keep their addresses.
    Obstacle& obstacle = obstacles_[proxy.id];
    obstacle.setWorldTransform(proxy.pose);
    // Obstacles sleep, so the step would not update this box after a move.
    if (obstacle.shape) return world_.updateSingleAabb(&obstacle);

    obstacle.collider = proxy.collider;
    obstacle.shape = proxy.shape;
    obstacle.setCollisionShape(proxy.shape.get());
    obstacle.setFriction(1);  // The two frictions of a contact are multiplied, so the body's own decides.
    obstacle.forceActivationState(ISLAND_SLEEPING);
    world_.addCollisionObject(&obstacle, static_cast<int>(LayerMask::of(proxy.layer).bits),
                              static_cast<int>(rules_.collides_with[proxy.layer].bits));
}

void Simulation::remove_obstacle(const ColliderProxy& proxy) {
    const auto found = obstacles_.find(proxy.id);
    if (found == obstacles_.end()) return;
    // Whatever slept on it has to fall.
    const btBroadphaseProxy& gone = *found->second.getBroadphaseHandle();
    for (SimulatedBody* body : bodies_) {
        const btBroadphaseProxy* near = body->getBroadphaseHandle();
        if (near && TestAabbAgainstAabb2(near->m_aabbMin, near->m_aabbMax, gone.m_aabbMin, gone.m_aabbMax)) {
            body->activate(true);
        }
    }
    world_.removeCollisionObject(&found->second);
    obstacles_.erase(found);
}

void Simulation::note_contacts(std::vector<CollisionEntry>& entries) {
    const auto collider_of = [](const btCollisionObject& object, int index) {
        // The casts hold because obstacles are the only static objects put in the world and bodies
        // the only others.
        return object.isStaticObject() ? static_cast<const Obstacle&>(object).collider
                                       : static_cast<const SimulatedBody&>(object).part(index);
    };
    // Holds the pairs of the previous substep; a pair found in it is a lasting contact and gives
    // no entry.
    const auto before = std::exchange(contacts_, {});
    for (int index = 0; index < dispatcher_.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(index);
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        const Ref<Collider> a = collider_of(*manifold.getBody0(), point.m_index0);
        const Ref<Collider> b = collider_of(*manifold.getBody1(), point.m_index1);
        if (!a || !b || !a->proxy() || !b->proxy()) continue;

        // Sorted by id, so 7 touching 3 and 3 touching 7 are both (3, 7), whichever order Bullet
        // gives.
        const std::pair<std::uint64_t, std::uint64_t> pair = std::minmax(a->proxy()->id, b->proxy()->id);
        // The insertion comes first so that lasting pairs are remembered too; it fails for a pair
        // already met in this substep, which keeps a second manifold from adding another entry.
        if (contacts_.insert(pair).second && !before.contains(pair)) {
            entries.push_back(
                {a, {b, from_bullet(point.m_positionWorldOnB), from_bullet(point.m_normalWorldOnB)}});
        }
    }
}

}  // namespace ashfall
