#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/physics/layer_rules.h"
#include "platform/physics/simulated_body.h"

namespace ashfall {

class Joint;

struct CollisionEntry {
    Ref<Collider> collider;
    Collision collision;
};

/// Moves the bodies. It does no work, and does not look at the scenery, while they all sleep.
class Simulation {
public:
    Simulation(ColliderIndex& colliders, const LayerRules& rules);

    ColliderIndex& colliders() const { return colliders_; }
    const LayerRules& rules() const { return rules_; }

    void add(SimulatedBody& body) { bodies_.push_back(&body); }
    void remove(SimulatedBody& body);
    /// A body leaves Bullet's world while its shape is rebuilt.
    void withdraw(SimulatedBody& body);
    void insert(SimulatedBody& body);

    void add(Joint& joint) { links_.push_back({&joint}); }
    void remove(Joint& joint);
    void remove_obstacle(const ColliderProxy& proxy);

    void push(SimulatedBody& body, Vec3 impulse, Vec3 point);
    std::optional<RayHit> cast_at_obstacles(const SimulatedBody& body, const Ray& ray, float reach);

    /// One physics step. Returns the contacts that began in it, one entry for each pair.
    std::vector<CollisionEntry> step();
    /// Poses the objects between the last two steps, so that slow motion is smooth.
    void show(float share);

private:
    struct Link {
        Joint* joint;
        std::unique_ptr<btTypedConstraint> constraint;
    };

    struct Obstacle : btCollisionObject {
        Ref<Collider> collider;
        std::shared_ptr<btCollisionShape> shape;
    };

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void refresh_bodies();
    void release(Link& link);
    void refresh_obstacles();
    void place_obstacle(const ColliderProxy& proxy);
    std::vector<SimulatedBody*> joined_with(SimulatedBody& body) const;
    void note_contacts(std::vector<CollisionEntry>& entries);

    ColliderIndex& colliders_;
    const LayerRules& rules_;
    std::vector<SimulatedBody*> bodies_;
    std::vector<Link> links_;
    std::map<std::uint64_t, Obstacle> obstacles_;
    std::uint64_t obstacles_placed_at_ = 0;
    std::set<std::pair<std::uint64_t, std::uint64_t>> contacts_;

    PairFilter filter_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace ashfall
