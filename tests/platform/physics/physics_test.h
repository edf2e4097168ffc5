#pragma once

#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ashfall {

/// Notes the names of the objects that run into its own.
class Bumper : public Component {
public:
    void on_trigger_enter(Collider& other) override {
        entered.push_back(other.object().name());
        if (once) object().component<Collider>()->set_enabled(false);
    }
    void on_collision_enter(const Collision& collision) override { collisions.push_back(collision); }

    bool once = false;
    std::vector<std::string> entered;
    std::vector<Collision> collisions;
};

/// A scene on a thin floor whose top is at height 0.
class PhysicsTest : public EngineTest {
protected:
    void load_on_floor(const std::string& objects) {
        load("object floor at=0,-0.05,0\n  BoxCollider size=600,0.1,600\n" + objects);
    }

    static RigidBody& body(std::string_view name) { return *find_object(name)->component<RigidBody>(); }
};

}  // namespace ashfall
