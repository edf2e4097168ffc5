#pragma once

#include "platform/physics/simulation.h"
#include "platform/physics/trigger_watch.h"
#include "platform/scene/engine.h"

namespace ashfall {

/// The system behind colliders and bodies. It includes Bullet, so it is for this folder alone; the
/// game uses collider.h, rigid_body.h, ragdoll.h, wheel.h and queries.h.
class Physics : public System {
public:
    void fixed_step() override;
    void after_fixed_steps(float share_of_next) override { simulation.show(share_of_next); }

    const LayerRules rules = LayerRules::load();
    ColliderIndex colliders;
    Simulation simulation{colliders, rules};

private:
    TriggerWatch triggers_;
};

inline Physics& physics() {
    return engine().system<Physics>();
}

}  // namespace ashfall
