#pragma once

#include <memory>

#include "platform/scene/component.h"

class btCollisionShape;

namespace ashfall {

class RigidBody;
struct ColliderProxy;

/// A shape that rays meet and bodies bump into or, as a trigger, that reports what enters it. It
/// follows its object's pose, scale and layer, and exists while it is enabled on an active object.
class Collider : public Component, private PlaceWatcher {
public:
    static void describe(Schema& schema);

    Collider();
    ~Collider() override;

    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger);

    /// In the object's own space.
    Vec3 center() const { return center_; }
    void set_center(Vec3 center);

    /// The body on its object or above it, which it is a part of.
    Ref<RigidBody> body() const;

    // For the rest of physics.

    /// Null unless it is live.
    ColliderProxy* proxy() const { return proxy_.get(); }
    virtual std::shared_ptr<btCollisionShape> make_shape(Vec3 scale) const = 0;

protected:
    /// To be called when the shape's measurements have changed.
    void reshape();

    void on_enable() override;
    void on_disable() override;

private:
    void on_moved() override;
    void on_layer_changed() override;
    void enter_world();
    void leave_world();

    bool trigger_ = false;
    Vec3 center_;
    std::unique_ptr<ColliderProxy> proxy_;
};

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    static void describe(Schema& schema);

    Vec3 size() const { return size_; }
    void set_size(Vec3 size);

    std::shared_ptr<btCollisionShape> make_shape(Vec3 scale) const override;

private:
    Vec3 size_{1};
};

/// A ball. It takes the largest of its object's three scales.
class SphereCollider : public Collider {
public:
    static void describe(Schema& schema);

    float radius() const { return radius_; }
    void set_radius(float radius);

    std::shared_ptr<btCollisionShape> make_shape(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

enum class CapsuleAxis { x, y, z };
void read_value(const Value& value, CapsuleAxis& along);

/// A rod with round ends, for limbs and whole persons.
class CapsuleCollider : public Collider {
public:
    static void describe(Schema& schema);

    float radius() const { return radius_; }
    void set_radius(float radius);
    /// From tip to tip.
    float height() const { return height_; }
    void set_height(float height);
    CapsuleAxis along() const { return along_; }
    void set_along(CapsuleAxis along);

    std::shared_ptr<btCollisionShape> make_shape(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    CapsuleAxis along_ = CapsuleAxis::y;
};

}  // namespace ashfall
