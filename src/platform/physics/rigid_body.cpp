/*
 * Keeps a body's settings and owns its SimulatedBody, which exists only while the component is
 * live and not kinematic. follow_state makes or drops it whenever either condition may have
 * changed. Setters for the shape, mass or friction store the value and mark the simulated body as
 * reshaped, so they also work before there is one. Velocities and impulses live in the simulated
 * body alone and are lost without it.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics.h"

namespace ashfall {
namespace {

// Bullet takes a mass of 0 to mean a body that never moves, so set_mass raises 0 or less to this.
constexpr float lightest = 0.001f;

}  // namespace

void RigidBody::describe(Schema& schema) {
    schema.field("mass", &RigidBody::mass, &RigidBody::set_mass);
    schema.field("drag", &RigidBody::drag);
    schema.field("angular_drag", &RigidBody::angular_drag);
    schema.field("gravity", &RigidBody::gravity);
    schema.field("friction", &RigidBody::friction, &RigidBody::set_friction);
    schema.field("kinematic", &RigidBody::is_kinematic, &RigidBody::set_kinematic);
    schema.field("freeze_rotation", &RigidBody::is_rotation_frozen, &RigidBody::freeze_rotation);
}

// Defined here because the header only declares SimulatedBody, and its unique_ptr needs the full
// type to destroy it.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::set_mass(float mass) {
    mass_ = std::max(mass, lightest);
    reshape();
}

void RigidBody::set_friction(float friction) {
    friction_ = friction;
    reshape();
}

void RigidBody::freeze_rotation(bool frozen) {
    rotation_frozen_ = frozen;
    reshape();
}

void RigidBody::set_center_of_mass(Vec3 center) {
    center_of_mass_ = center;
    reshape();
}

Vec3 RigidBody::world_center_of_mass() {
    // Without a simulated body, an unset centre counts as the object's origin, not the middle of
    // the colliders.
    if (!simulated_) return object().to_world(center_of_mass_.value_or(Vec3()));
    simulated_->refresh();
    return from_bullet(simulated_->getCenterOfMassPosition());
}

void RigidBody::set_kinematic(bool kinematic) {
    kinematic_ = kinematic;
    follow_state();
}

Vec3 RigidBody::velocity() const {
    return simulated_ ? from_bullet(simulated_->getLinearVelocity()) : Vec3();
}

void RigidBody::set_velocity(Vec3 velocity) {
    if (simulated_) simulated_->setLinearVelocity(to_bullet(velocity));
    wake();
}

Vec3 RigidBody::angular_velocity() const {
    return simulated_ ? from_bullet(simulated_->getAngularVelocity()) : Vec3();
}

void RigidBody::set_angular_velocity(Vec3 velocity) {
    if (simulated_) simulated_->setAngularVelocity(to_bullet(velocity));
    wake();
}

void RigidBody::add_impulse(Vec3 impulse) {
    add_impulse_at(impulse, world_center_of_mass());
}

void RigidBody::add_impulse_at(Vec3 impulse, Vec3 world_point) {
    if (simulated_) physics().simulation.push(*simulated_, impulse, world_point);
}

void RigidBody::add_force(Vec3 force) {
    // An impulse is force times time: with a step of 0.02 seconds, a force of 50 would give an
    // impulse of 1. A lasting force must be added again for each step.
    add_impulse(force * fixed_step_seconds);
}

void RigidBody::sleep() {
    if (!simulated_) return;
    simulated_->refresh();
    simulated_->halt();
}

void RigidBody::wake() {
    if (simulated_) simulated_->activate(true);
}

bool RigidBody::is_sleeping() const {
    // A body that is kinematic or not live counts as asleep.
    return !simulated_ || !simulated_->isActive();
}

void RigidBody::reshape() {
    if (simulated_) simulated_->mark_reshaped();
}

void RigidBody::on_enable() {
    // This body takes its colliders away from the one above.
    if (const Ref<Object> parent = object().parent()) {
        if (const Ref<RigidBody> above = parent->component_in_parents<RigidBody>()) above->reshape();
    }
    follow_state();
}

void RigidBody::on_disable() {
    follow_state();
}

void RigidBody::follow_state() {
    const bool wanted = is_live() && !kinematic_;
    // Without a change the simulated body must stay, since a new one would lose the present
    // velocity.
    if (wanted == (simulated_ != nullptr)) return;
    simulated_ = wanted ? std::make_unique<SimulatedBody>(*this, physics().simulation) : nullptr;
    // Its colliders are obstacles exactly while it is not simulated.
    for (const Ref<Collider>& part : object().components_in_children<Collider>()) {
        if (part->proxy()) part->proxy()->mark_stale();
    }
}

}  // namespace ashfall
