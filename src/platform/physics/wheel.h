#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// A sprung wheel of the RigidBody above it. Its object marks where the hub is when the car stands
/// still, and does not move; the car drives along its own z.
class Wheel : public Component {
public:
    static void describe(Schema& schema);

    // Read when the car is put together. The springs are in proportion to its mass.
    float radius = 0.4f;
    float travel = 0.3f;
    float stiffness = 40;
    float grip = 2.5f;

    float lock = 90;       ///< It steers no further than this, whatever it is asked.
    float top_rpm = 1e6f;  ///< The motor drives it no faster than this.

    float motor_torque = 0;
    float brake_torque = 0;  ///< Overrules the motor.
    float steer_angle = 0;   ///< Positive is to the right.

    float steering() const { return glm::clamp(steer_angle, -lock, lock); }
    float torque() const { return rpm_ < top_rpm ? motor_torque : 0; }
    /// Negative in reverse.
    float rpm() const { return rpm_; }
    bool is_grounded() const { return grounded_; }
    /// How fast the tyre slides to its right; 0 in the air.
    float sideways_slip() const { return sideways_slip_; }
    /// Where the springs hold the hub now.
    Vec3 hub_position() const { return object().position() + object().up() * lift_; }

protected:
    void on_enable() override;
    void on_disable() override;

private:
    friend class Vehicle;

    float rpm_ = 0;
    bool grounded_ = false;
    float sideways_slip_ = 0;
    float lift_ = 0;
};

}  // namespace ashfall
