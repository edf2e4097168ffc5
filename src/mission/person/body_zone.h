#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// `ZombieBodyParameter::zone_body`.
struct BodyZone {
    static constexpr int none = 0;
    static constexpr int head = 1;
    static constexpr int belly = 2;
    static constexpr int chest = 3;
    static constexpr int limb = 4;
};

/// Says how much a hit on its object's collider hurts.
class ZombieBodyParameter : public Component {
public:
    static void describe(Schema& schema) { schema.field("zone_body", &ZombieBodyParameter::zone_body); }

    int zone_body = BodyZone::none;
    float damage_multiplier = 1;

private:
    void on_create() override;
};

/// Marks a part of a body.
class ZombieBodyPartControl : public Component {};

}  // namespace ashfall
