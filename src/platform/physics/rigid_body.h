#pragma once

#include <memory>
#include <optional>

#include "platform/physics/collider.h"

namespace ashfall {

class SimulatedBody;

inline constexpr float gravity_acceleration = 9.81f;

/// What `on_collision_enter` is told.
struct Collision {
    Ref<Collider> other;
    Vec3 point;
    Vec3 normal;  ///< Points away from the other.
};

/// Hands its object to physics: it falls, is pushed, and bumps into things. Its shape is the solid
/// colliders on the object and below it, down to the next body. Moving the object moves the body.
class RigidBody : public Component {
public:
    static void describe(Schema& schema);

    RigidBody();
    ~RigidBody() override;

    float drag = 0;  ///< The share of its speed that it loses in a second, roughly.
    float angular_drag = 0.05f;
    bool gravity = true;

    float mass() const { return mass_; }
    void set_mass(float mass);
    float friction() const { return friction_; }
    void set_friction(float friction);
    bool is_rotation_frozen() const { return rotation_frozen_; }
    void freeze_rotation(bool frozen);
    /// In the object's own space. Unless it is set, it is the middle of the colliders.
    void set_center_of_mass(Vec3 center);
    Vec3 world_center_of_mass();

    /// A kinematic body stays wherever its object is put, like a plain collider, and has no velocity.
    bool is_kinematic() const { return kinematic_; }
    void set_kinematic(bool kinematic);

    Vec3 velocity() const;
    void set_velocity(Vec3 velocity);
    /// In radians a second.
    Vec3 angular_velocity() const;
    void set_angular_velocity(Vec3 velocity);

    void add_impulse(Vec3 impulse);
    void add_impulse_at(Vec3 impulse, Vec3 world_point);
    /// Acts for one physics step.
    void add_force(Vec3 force);

    /// Stops it until something pushes it.
    void sleep();
    void wake();
    bool is_sleeping() const;

    // For the rest of physics.

    /// Null unless it is live and not kinematic.
    SimulatedBody* simulated() const { return simulated_.get(); }
    const std::optional<Vec3>& chosen_center_of_mass() const { return center_of_mass_; }
    void reshape();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void follow_state();

    float mass_ = 1;
    float friction_ = 0.7f;
    bool rotation_frozen_ = false;
    bool kinematic_ = false;
    std::optional<Vec3> center_of_mass_;
    std::unique_ptr<SimulatedBody> simulated_;
};

}  // namespace ashfall
