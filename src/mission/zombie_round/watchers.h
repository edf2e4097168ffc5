#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class PersonControl2;
class ZombieMultiplayerControl;

/// Sits on a human and measures how clearly he sees the player's zombie.
class BeZombieDetectorHuman : public Component {
public:
    static constexpr int calls_sniper = 3;

    static void describe(Schema& schema) { schema.field("warnings", &BeZombieDetectorHuman::warnings); }

    Ref<PersonControl2> myhumancontrol;
    int level_warning = 0;  ///< From 0 to 4.

private:
    void on_start() override;
    void on_update() override;
    void show_level(int level);

    std::vector<Ref<Object>> warnings;
    Ref<ZombieMultiplayerControl> myzombieControl;
    bool isDead = false;
};

/// Trails the player's zombie, and stays this side of walls.
class ChaseCamera : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    void on_late_update() override { follow(delta_time()); }
    void follow(float seconds);

    Ref<Object> target;   // Looked at.
    Ref<Object> heading;  // The camera stays behind this.
    Vec3 offset;
    LayerMask walls;
    Quat turn;
};

}  // namespace ashfall
