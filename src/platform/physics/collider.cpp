/*
 * Keeps each collider's entry in the physics world in step with its component. Enabling creates a
 * proxy in the collider index and disabling removes it. In between, a new measurement only drops
 * the proxy's shape and marks it stale; the index calls make_shape later, when it refreshes the
 * proxy.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace ashfall {
namespace {

/// Keeps a shape that is scaled to nothing from upsetting the arithmetic.
constexpr float thinnest = 0.001f;

}  // namespace

void Collider::describe(Schema& schema) {
    schema.field("trigger", &Collider::is_trigger, &Collider::set_trigger);
    schema.field("center", &Collider::center, &Collider::set_center);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::set_trigger(bool trigger) {
    // The flag is stored even when the collider is not live. A live one has to leave and enter
    // again, because the index keeps triggers and solids in separate groups and picks the group on
    // entry.
    if (std::exchange(trigger_, trigger) == trigger || !proxy_) return;
    leave_world();
    enter_world();
}

void Collider::set_center(Vec3 center) {
    center_ = center;
    reshape();
}

Ref<RigidBody> Collider::body() const {
    return object().component_in_parents<RigidBody>();
}

void Collider::reshape() {
    if (!proxy_) return;
    proxy_->shape.reset();
    proxy_->mark_stale();
    // A trigger is no part of its body's solid form, so the body is told only about solid
    // colliders.
    if (const Ref<RigidBody> whole = body(); whole && !trigger_) whole->reshape();
}

void Collider::on_enable() {
    object().watch(*this);
    enter_world();
}

void Collider::on_disable() {
    // The watch ends before the proxy goes, since on_moved uses proxy_ without checking it.
    object().unwatch(*this);
    leave_world();
}

// The shape is kept, as a move alone does not alter it; the refresh compares scales and rebuilds
// it if needed.
void Collider::on_moved() {
    proxy_->mark_stale();
}

void Collider::on_layer_changed() {
    leave_world();
    enter_world();
}

void Collider::enter_world() {
    proxy_ = physics().colliders.add(*this);
    // The new proxy is already stale, so what this adds is telling the body that it has gained a
    // part.
    reshape();
}

void Collider::leave_world() {
    if (!proxy_) return;
    // Must come while proxy_ is still set, or reshape returns early and the body never hears of
    // the loss. The proxy is destroyed last because the index holds plain pointers to it.
    reshape();
    physics().simulation.remove_obstacle(*proxy_);
    physics().colliders.remove(*proxy_);
    proxy_.reset();
}

void BoxCollider::describe(Schema& schema) {
    Collider::describe(schema);
    schema.field("size", &BoxCollider::size, &BoxCollider::set_size);
}

void BoxCollider::set_size(Vec3 size) {
    size_ = size;
    reshape();
}

std::shared_ptr<btCollisionShape> BoxCollider::make_shape(Vec3 scale) const {
    // Bullet takes half the size. A mirrored scale is made positive: size 2 at scale -3 gives a
    // half size of 3.
    return std::make_unique<btBoxShape>(to_bullet(glm::max(glm::abs(size_ * scale) / 2.0f, thinnest)));
}

void SphereCollider::describe(Schema& schema) {
    Collider::describe(schema);
    schema.field("radius", &SphereCollider::radius, &SphereCollider::set_radius);
}

void SphereCollider::set_radius(float radius) {
    radius_ = radius;
    reshape();
}

std::shared_ptr<btCollisionShape> SphereCollider::make_shape(Vec3 scale) const {
    scale = glm::abs(scale);
    return std::make_unique<btSphereShape>(
        std::max(radius_ * std::max({scale.x, scale.y, scale.z}), thinnest));
}

void read_value(const Value& value, CapsuleAxis& along) {
    along = value.choice<CapsuleAxis>({{"x", CapsuleAxis::x}, {"y", CapsuleAxis::y}, {"z", CapsuleAxis::z}});
}

void CapsuleCollider::describe(Schema& schema) {
    Collider::describe(schema);
    schema.field("radius", &CapsuleCollider::radius, &CapsuleCollider::set_radius);
    schema.field("height", &CapsuleCollider::height, &CapsuleCollider::set_height);
    schema.field("along", &CapsuleCollider::along, &CapsuleCollider::set_along);
}

void CapsuleCollider::set_radius(float radius) {
    radius_ = radius;
    reshape();
}

void CapsuleCollider::set_height(float height) {
    height_ = height;
    reshape();
}

void CapsuleCollider::set_along(CapsuleAxis along) {
    along_ = along;
    reshape();
}

// Bullet wants the shaft without its round ends. With radius 0.5, height 2 and scale (1, 3, 2)
// along y, the radius becomes 0.5 * 2 = 1 and the shaft 2 * 3 - 2 = 4. A height below two radii
// leaves the thinnest shaft, which is nearly a ball.
std::shared_ptr<btCollisionShape> CapsuleCollider::make_shape(Vec3 scale) const {
    scale = glm::abs(scale);
    // Relies on the enum's order matching the vector's indices; the other two axes follow by
    // counting on modulo 3.
    const int lengthwise = static_cast<int>(along_);
    const float across = std::max(scale[(lengthwise + 1) % 3], scale[(lengthwise + 2) % 3]);
    const float radius = std::max(radius_ * across, thinnest);
    const float shaft = std::max(height_ * scale[lengthwise] - 2 * radius, thinnest);
    if (along_ == CapsuleAxis::x) return std::make_unique<btCapsuleShapeX>(radius, shaft);
    if (along_ == CapsuleAxis::z) return std::make_unique<btCapsuleShapeZ>(radius, shaft);
    return std::make_unique<btCapsuleShape>(radius, shaft);
}

}  // namespace ashfall
