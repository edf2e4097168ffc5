#pragma once

#include <memory>
#include <optional>

#include "platform/physics/rigid_body.h"

class btTypedConstraint;

namespace ashfall {

/// How far a limb may turn. Directions are in the world, as the limb stands when it is joined.
struct JointLimits {
    Vec3 limb;         ///< From the joint along the limb.
    Vec3 middle;       ///< Where the limb points at the middle of its range.
    float swing = 45;  ///< To either side of the middle. It is widened to take in the present pose.
    float twist = 20;
    std::optional<Vec3> hinge;  ///< The one axis that a knee or an elbow turns about.
};

/// Pins the body on its object, at the object's origin, to another body. It holds while both are
/// simulated and it is enabled, so disabling it lets the limb come off.
class Joint : public Component {
public:
    void connect(RigidBody& parent, const JointLimits& limits);
    /// Pins it to another body instead, where it stands and with the same limits.
    void hand_over_to(RigidBody& parent);
    const Ref<RigidBody>& parent() const { return parent_; }

    /// For the rest of physics. Null unless both bodies are simulated.
    std::unique_ptr<btTypedConstraint> make_constraint() const;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void pin_to(RigidBody& parent, Quat frame_in_world);

    Ref<RigidBody> parent_;
    Ref<RigidBody> child_;
    // Along each object's own axes. A frame's x is the limb and its z the hinge.
    Vec3 pin_in_parent_;
    Quat frame_in_parent_;
    Quat frame_in_child_;
    float swing_ = 0;
    float twist_ = 0;
    bool is_hinge_ = false;
};

}  // namespace ashfall
