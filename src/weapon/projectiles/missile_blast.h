#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class AutoFireCS;
class Particles;
class PersonControl2;
class SphereCollider;

/// A missile's blast: a sphere that grows to the launcher's range, throws everyone it touches, and
/// then decides what that means for the mission.
class MisilTrigger : public Component {
public:
    static void describe(Schema& schema);

    void on_trigger_enter(Collider& other) override;

private:
    void on_start() override;

    void grow();
    void push(PersonControl2& person, Vec3 place);
    void check_resultado();
    void count_kills();

    Ref<SphereCollider> col;
    std::vector<Ref<Particles>> ondasystem;  // The shock waves, which show the range.
    float ratio_crecimiento = 0.5f;          // Added to the radius in each step.

    Ref<AutoFireCS> myautofire;
    float radio_onda = 5;
    std::vector<Ref<PersonControl2>> zombies_control;
    int humanos_alcanzados = 0;
};

}  // namespace ashfall
