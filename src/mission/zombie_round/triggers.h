#pragma once

#include "platform/animation/easing.h"
#include "platform/scene/component.h"

namespace ashfall {

class ZombieMultiplayerControl;

/// The volume round the player's zombie. It bites the humans that it meets, and sets off pick-ups and
/// springs.
class triggerMultiplayerZombie : public Component {
public:
    static void describe(Schema& schema);

    void on_trigger_enter(Collider& other) override;

    Ref<ZombieMultiplayerControl> personcontrol;

private:
    void on_update() override;

    Ref<Object> positionref;
};

/// A pick-up of speed, life or time.
class beZombieBooster : public Component {
public:
    static void describe(Schema& schema);

    void on_trigger_enter(Collider& other) override;

private:
    void on_update() override { object().turn_by({0, 0.85f, 0}); }

    bool booster_speed = false;
    bool booster_life = false;
    bool booster_time = false;
    bool activada = false;
};

/// A spring that throws the zombie along its own up, and pays for the ride with time.
class beZombieMuelle : public Component {
public:
    static void describe(Schema& schema);

    void on_trigger_enter(Collider& other) override;

private:
    void on_start() override { initialPos = object().position(); }

    Ease efectomuelle = Ease::out_elastic;
    float multiplicador = 2;
    float desviacion = 1;
    Vec3 initialPos;
    bool activada = false;
};

}  // namespace ashfall
