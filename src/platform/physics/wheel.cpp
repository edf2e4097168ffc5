/*
 * Lists the wheel's settings for the schema, and has the RigidBody above reshape itself when a
 * wheel is enabled or disabled, since the car takes its set of wheels when it is put together.
 */
#include "platform/physics/wheel.h"

#include "platform/physics/rigid_body.h"

namespace ashfall {
namespace {

void refit(const Wheel& wheel) {
    if (const Ref<RigidBody> car = wheel.object().component_in_parents<RigidBody>()) car->reshape();
}

}  // namespace

void Wheel::describe(Schema& schema) {
    schema.field("radius", &Wheel::radius);
    schema.field("travel", &Wheel::travel);
    schema.field("stiffness", &Wheel::stiffness);
    schema.field("grip", &Wheel::grip);
    schema.field("lock", &Wheel::lock);
    schema.field("top_rpm", &Wheel::top_rpm);
}

void Wheel::on_enable() {
    refit(*this);
}

void Wheel::on_disable() {
    refit(*this);
}

}  // namespace ashfall
