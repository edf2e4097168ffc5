#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class AICar;
class PersonControl2;

/// A trigger volume that puts the first person it finds at the start of a mission onto something
/// that moves, and then switches itself off.
class LinkVolume : public Component {
public:
    static void describe(Schema& schema);

    void on_trigger_enter(Collider& other) override;

protected:
    virtual void link(PersonControl2& person) = 0;
    void on_start() override;
    void carry(PersonControl2& person, const Ref<Object>& seat) const;

    Ref<Collider> mycollider;
    Ref<Object> linkTransform;
    bool linkRotation = false;
    float timetohide = 2;
};

/// The person walks its route on a boat's deck.
class TriggerLinkBarco : public LinkVolume {
    void on_start() override;
    void link(PersonControl2& person) override;
};

/// The person rides on a car.
class TriggerLinkCar : public LinkVolume {
public:
    static void describe(Schema& schema);

    TriggerLinkCar() { timetohide = 0.5f; }

private:
    void link(PersonControl2& person) override;

    bool linktoAICar = false;
    Ref<AICar> myAICar;
};

/// The person stays where the volume is, on a moving platform.
class TriggerLinkMove : public LinkVolume {
    void link(PersonControl2& person) override { carry(person, object()); }
};

/// Keeps a spawn point on something that moves.
class SpawnLinkMove : public Component {
public:
    static void describe(Schema& schema) { schema.field("linkTransform", &SpawnLinkMove::linkTransform); }

private:
    void on_update() override;

    Ref<Object> linkTransform;
};

}  // namespace ashfall
