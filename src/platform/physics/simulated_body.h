#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider_index.h"
#include "platform/physics/rigid_body.h"

namespace ashfall {

class Simulation;
class Vehicle;

/// A RigidBody while physics moves it. Its own frame lies at the centre of mass, turned like its object.
class SimulatedBody : public btRigidBody {
public:
    SimulatedBody(RigidBody& owner, Simulation& simulation);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody() override;

    RigidBody& owner() const { return owner_; }
    int layer() const { return layer_; }
    /// From the object's origin to the centre of mass, along the object's axes.
    Vec3 center_offset() const { return center_offset_; }
    /// The collider that a contact's index stands for.
    Ref<Collider> part(int index) const;

    void mark_reshaped() { reshaped_ = true; }
    /// Takes in what the game has done since: a new shape, or a new pose of the object.
    void refresh();
    void halt();

    void begin_step() { previous_ = getWorldTransform(); }
    void before_substep(float seconds);
    void after_substep();
    /// Whether its object has yet to be put where it now is.
    bool needs_showing() const { return !shown_at_rest_ || isActive(); }
    /// Puts the object `share` of the way through the last step.
    void show(float share);

private:
    struct Part {
        Ref<Collider> collider;
        std::shared_ptr<btCollisionShape> shape;
    };

    void follow_object();
    void rebuild();
    void build_shape(const std::vector<ColliderProxy*>& proxies);
    void stay_out_of_obstacles();

    RigidBody& owner_;
    Simulation& simulation_;
    std::vector<Part> parts_;
    std::unique_ptr<btCompoundShape> shape_;
    std::unique_ptr<Vehicle> vehicle_;
    int layer_ = 0;
    Vec3 center_offset_;
    bool reshaped_ = true;

    btTransform previous_;
    Vec3 substep_start_;
    Vec3 shown_position_;
    Quat shown_rotation_;
    bool shown_at_rest_ = false;
};

}  // namespace ashfall
