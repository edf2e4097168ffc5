/*
 * Keeps a Bullet body and the game object it moves in agreement. What the game did to the object
 * enters through refresh, which either rebuilds the body or shifts it; show writes a pose back,
 * blended between the start and the end of the last step. The shown pose remembers what was last
 * written, so an object found elsewhere has been moved by the game. begin_step has to come before
 * the substeps, because show blends from the pose it saves.
 */
#include "platform/physics/simulated_body.h"

#include "platform/physics/simulation.h"
#include "platform/physics/vehicle.h"

namespace ashfall {
namespace {

constexpr float fastest = 60;
constexpr float fastest_spin = 20;
constexpr float resting_speed = 0.25f;
constexpr float resting_spin = 0.6f;
/// A thin limb would spin too freely for its joints to hold it; this is the least inertia for a unit of mass.
constexpr float least_inertia = 0.06f;
/// A body that goes further than this in a substep could pass through the ground unnoticed.
constexpr float safe_stride = 0.05f;

// The walk stops at a child with a RigidBody of its own, whose colliders belong to that body.
// Triggers and colliders on layers that collide with nothing add neither shape nor weight.
void gather_parts(const Object& object, const LayerRules& rules, std::vector<ColliderProxy*>& parts) {
    for (const auto& component : object.components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->proxy() || collider->is_trigger()) continue;
        if (rules.collides_with[collider->proxy()->layer] != LayerMask()) parts.push_back(collider->proxy());
    }
    for (const Ref<Object>& child : object.children()) {
        if (!child->component<RigidBody>()) gather_parts(*child, rules, parts);
    }
}

// Weights each part's origin by the volume of its bounding box: volumes 1 at x = 0 and 3 at x = 4
// give 12 / 4 = 3. Without any volume the fallback is used.
Vec3 middle_of(const std::vector<ColliderProxy*>& parts, Vec3 fallback) {
    Vec3 sum;
    float total = 0;
    for (const ColliderProxy* part : parts) {
        const Vec3 size = from_bullet(part->box.Lengths());
        const float volume = size.x * size.y * size.z;
        sum += from_bullet(part->pose.getOrigin()) * volume;
        total += volume;
    }
    return total > 0 ? sum / total : fallback;
}

btVector3 at_most(const btVector3& vector, float limit) {
    return vector.length2() > limit * limit ? vector.normalized() * limit : vector;
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& owner, Simulation& simulation)
    : btRigidBody(1, nullptr, nullptr, {1, 1, 1}),
      owner_(owner),
      simulation_(simulation),
      previous_(btTransform::getIdentity()) {
    setSleepingThresholds(resting_speed, resting_spin);
    // Gravity is set by before_substep; without this flag Bullet would overwrite it with the
    // world's on insertion.
    setFlags(BT_DISABLE_WORLD_GRAVITY);
    simulation_.add(*this);
}

SimulatedBody::~SimulatedBody() {
    // Runs before the members are destroyed, so Bullet lets go of the body while its shape still
    // exists.
    simulation_.remove(*this);
}

Ref<Collider> SimulatedBody::part(int index) const {
    return index >= 0 && index < std::ssize(parts_) ? parts_[index].collider : nullptr;
}

void SimulatedBody::refresh() {
    if (std::exchange(reshaped_, false)) {
        rebuild();
    } else {
        follow_object();
    }
    // A sleeping body skips its vehicle's step, so a driven one is kept awake.
    if (vehicle_ && vehicle_->is_driven()) activate(true);
}

// The object is shown a little behind the body, so the body is moved by as much, not to the same place.
void SimulatedBody::follow_object() {
    const Object& object = owner_.object();
    if (object.position() == shown_position_ && object.rotation() == shown_rotation_) return;
    // Without turning, an object shown at x = 9.9 with its body at 10 and then set to 20 gives a
    // shift of 10.1: the body goes to 20.1 and keeps its lead.
    const btTransform shift = to_bullet(object.position(), object.rotation()) *
                              to_bullet(shown_position_, shown_rotation_).inverse();
    const btTransform moved = shift * getWorldTransform();
    setCenterOfMassTransform(btTransform(moved.getRotation().normalized(), moved.getOrigin()));
    // Shifted as well, or show would sweep the object across the jump.
    previous_ = shift * previous_;
    shown_position_ = object.position();
    shown_rotation_ = object.rotation();
    activate(true);
}

void SimulatedBody::rebuild() {
    simulation_.withdraw(*this);
    const Object& object = owner_.object();
    std::vector<ColliderProxy*> proxies;
    gather_parts(object, simulation_.rules(), proxies);
    for (ColliderProxy* proxy : proxies) simulation_.colliders().refresh(*proxy);
    std::erase_if(proxies, [](const ColliderProxy* proxy) { return !proxy->shape->isConvex(); });

    const auto& chosen = owner_.chosen_center_of_mass();
    const Vec3 center = chosen ? object.to_world(*chosen) : middle_of(proxies, object.position());
    shown_position_ = object.position();
    shown_rotation_ = object.rotation();
    center_offset_ = inverse(shown_rotation_) * (center - shown_position_);
    previous_ = to_bullet(center, shown_rotation_);
    layer_ = proxies.empty() ? object.layer() : proxies.front()->layer;

    // Places the parts relative to previous_, which must already hold the new centre of mass.
    build_shape(proxies);
    setCenterOfMassTransform(previous_);
    setFriction(owner_.friction());
    setAngularFactor(owner_.is_rotation_frozen() ? 0 : 1);
    vehicle_ = Vehicle::for_wheels_of(*this, simulation_);
    simulation_.insert(*this);
    activate(true);
}

void SimulatedBody::build_shape(const std::vector<ColliderProxy*>& proxies) {
    // Frees the old compound while the body still points at it, so the body must be out of
    // Bullet's world by now.
    shape_ = std::make_unique<btCompoundShape>(false);
    parts_.clear();
    for (const ColliderProxy* proxy : proxies) {
        shape_->addChildShape(previous_.inverseTimes(proxy->pose), proxy->shape.get());
        // The compound holds bare pointers, so the part shares ownership of the shape. Parts keep
        // the order of the compound's children, so that a child index finds its collider.
        parts_.push_back({proxy->collider, proxy->shape});
    }
    btVector3 inertia(0, 0, 0);
    shape_->calculateLocalInertia(1, inertia);
    // Raised per axis for a mass of 1, then scaled: 0.01 becomes 0.06, and 0.3 for a mass of 5.
    inertia.setMax(to_bullet(Vec3(least_inertia)));
    setCollisionShape(shape_.get());
    setMassProps(owner_.mass(), inertia * owner_.mass());
}

void SimulatedBody::halt() {
    setLinearVelocity({0, 0, 0});
    setAngularVelocity({0, 0, 0});
    forceActivationState(ISLAND_SLEEPING);
}

void SimulatedBody::before_substep(float seconds) {
    // Noted for sleepers too, since a contact may wake one during the substep and after_substep
    // then measures from here.
    substep_start_ = from_bullet(getCenterOfMassPosition());
    if (!isActive()) return;
    setGravity({0, owner_.gravity ? -gravity_acceleration : 0, 0});
    const float spin_limit = owner_.is_rotation_frozen() ? 0 : fastest_spin;
    // Dividing can slow a body but never turn it back: where drag times seconds is 1, the speed
    // halves.
    setLinearVelocity(at_most(getLinearVelocity() / (1 + owner_.drag * seconds), fastest));
    setAngularVelocity(at_most(getAngularVelocity() / (1 + owner_.angular_drag * seconds), spin_limit));
    if (vehicle_) vehicle_->step(seconds);
}

void SimulatedBody::after_substep() {
    if (!isActive()) return;
    // A chosen centre of mass may lie outside the shape, under the road even.
    if (!parts_.empty() && !owner_.chosen_center_of_mass()) stay_out_of_obstacles();
    if (getCenterOfMassPosition().y() < simulation_.rules().kill_height) halt();
}

void SimulatedBody::stay_out_of_obstacles() {
    const Vec3 stride = from_bullet(getCenterOfMassPosition()) - substep_start_;
    if (length(stride) < safe_stride) return;
    const auto hit = simulation_.cast_at_obstacles(*this, {substep_start_, stride}, length(stride));
    if (!hit) return;
    getWorldTransform().setOrigin(to_bullet(hit->point + hit->normal * safe_stride));
    const btVector3 normal = to_bullet(hit->normal);
    // Takes away only the part heading into the surface: with the normal up, (3, -4, 0) becomes
    // (3, 0, 0), and a body already leaving keeps its velocity.
    setLinearVelocity(getLinearVelocity() - normal * std::min(getLinearVelocity().dot(normal), 0.0f));
}

void SimulatedBody::show(float share) {
    shown_at_rest_ = !isActive();
    const btTransform& now = getWorldTransform();
    // With both ends equal, a sleeper is shown exactly where it lies, whatever the share.
    if (shown_at_rest_) previous_ = now;
    const Quat rotation = blend(from_bullet(previous_.getRotation()), from_bullet(now.getRotation()), share);
    const Vec3 center = blend(from_bullet(previous_.getOrigin()), from_bullet(now.getOrigin()), share);

    Object& object = owner_.object();
    object.set_position(center - rotation * center_offset_);
    object.set_rotation(rotation);
    // Read back from the object, so that follow_object's exact comparison holds even if setting
    // the pose rounded it.
    shown_position_ = object.position();
    shown_rotation_ = object.rotation();
}

}  // namespace ashfall
