/*
 * Turns limits given as world directions into a pin and two frames stored along the axes of the
 * parent and child objects, from which make_constraint builds a Bullet hinge or cone twist. The
 * parent's frame marks the middle of the range and the child's marks the limb as it stands, so
 * limits are measured from the middle. Handing over keeps the child's frame and limits and works
 * out the parent's side afresh.
 */
#include "platform/physics/joint.h"

#include "platform/physics/physics.h"

namespace ashfall {
namespace {

Quat frame_along(Vec3 x, Vec3 roughly_z) {
    const Vec3 y = normalized(cross(roughly_z, x));
    return glm::quat_cast(Mat3(x, y, cross(x, y)));
}

// Crossing with an axis close to the direction gives almost nothing, so a steep direction is
// crossed with right instead of up.
Vec3 any_across(Vec3 direction) {
    return cross(direction, std::abs(direction.y) < 0.9f ? axis::up : axis::right);
}

}  // namespace

void Joint::connect(RigidBody& parent, const JointLimits& limits) {
    const Vec3 limb = normalized(limits.limb);
    const Vec3 middle = normalized(limits.middle);
    const Quat at_middle = frame_along(middle, limits.hinge.value_or(any_across(middle)));
    const Quat now = from_bullet(shortestArcQuat(to_bullet(middle), to_bullet(limb))) * at_middle;

    child_ = object().component<RigidBody>();
    frame_in_child_ = inverse(object().rotation()) * now;
    // A limb 60 degrees off its middle turns a swing of 45 into 60, so the joint does not start
    // outside its own limit.
    swing_ = radians(std::max(limits.swing, angle_between(limb, middle)));
    twist_ = radians(limits.twist);
    is_hinge_ = limits.hinge.has_value();
    // This comes last because it may put the joint back into the simulation, which needs the
    // limits set above.
    pin_to(parent, at_middle);
}

void Joint::hand_over_to(RigidBody& parent) {
    if (parent_) pin_to(parent, parent_->object().rotation() * frame_in_parent_);
}

void Joint::pin_to(RigidBody& parent, Quat frame_in_world) {
    const Quat into_parent = inverse(parent.object().rotation());
    parent_ = parent;
    pin_in_parent_ = into_parent * (object().position() - parent.object().position());
    frame_in_parent_ = into_parent * frame_in_world;

    // A constraint that exists already keeps the old parent and frames, so a live joint is taken
    // out and added again.
    if (!is_live()) return;
    on_disable();
    on_enable();
}

std::unique_ptr<btTypedConstraint> Joint::make_constraint() const {
    if (!parent_ || !child_ || !parent_->simulated() || !child_->simulated()) return nullptr;
    SimulatedBody& parent = *parent_->simulated();
    SimulatedBody& child = *child_->simulated();
    // Bullet measures from the centre of mass, while pins are kept from the object's origin.
    const btTransform in_parent = to_bullet(pin_in_parent_ - parent.center_offset(), frame_in_parent_);
    const btTransform in_child = to_bullet(-child.center_offset(), frame_in_child_);

    if (is_hinge_) {
        auto hinge = std::make_unique<btHingeConstraint>(parent, child, in_parent, in_child);
        hinge->setLimit(-swing_, swing_);
        return hinge;
    }
    auto socket = std::make_unique<btConeTwistConstraint>(parent, child, in_parent, in_child);
    socket->setLimit(swing_, swing_, twist_);
    return socket;
}

void Joint::on_enable() {
    physics().simulation.add(*this);
}

void Joint::on_disable() {
    physics().simulation.remove(*this);
}

}  // namespace ashfall
