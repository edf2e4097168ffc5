#include "platform/physics/physics.h"

#include "platform/base/log.h"

namespace ashfall {
namespace {

/// Tells the components on the collider's object, and those on its body's if that is another.
template <class Tell>
void report(const Collider& collider, Tell tell) {
    std::vector<std::shared_ptr<Component>> listeners = collider.object().components();
    if (const Ref<RigidBody> body = collider.body(); body && &body->object() != &collider.object()) {
        const auto& above = body->object().components();
        listeners.insert(listeners.end(), above.begin(), above.end());
    }
    for (const auto& listener : listeners) guarded(listener->type().name, [&] { tell(*listener); });
}

}  // namespace

void Physics::fixed_step() {
    for (const CollisionEntry& entry : simulation.step()) {
        const Collision& seen = entry.collision;
        const Collision mirrored{entry.collider, seen.point, -seen.normal};
        report(*entry.collider, [&](Component& listener) { listener.on_collision_enter(seen); });
        report(*seen.other, [&](Component& listener) { listener.on_collision_enter(mirrored); });
    }
    for (const TriggerEntry& entry : triggers_.find_entries(colliders, rules)) {
        // A volume that switches itself off at its first visitor must not hear of a second.
        if (!entry.trigger->is_live() || !entry.other->is_live()) continue;
        report(*entry.trigger, [&](Component& listener) { listener.on_trigger_enter(*entry.other); });
        report(*entry.other, [&](Component& listener) { listener.on_trigger_enter(*entry.trigger); });
    }
}

}  // namespace ashfall
