#pragma once

#include "mission/person/body_zone.h"
#include "platform/physics/queries.h"

namespace ashfall {

class PersonControl2;

/// What is known about one shot as it is worked out.
struct Shot {
    static constexpr float reach = 100'000;

    bool flecha = false;     ///< An arrow.
    bool is_steady = false;  ///< From a pistol or a bow, which are exact when zoomed.
    bool is_launched = false;

    RayHit hit;
    Vec3 newhitpoint;            ///< The winning shot leads its target.
    Ref<PersonControl2> zombie;  ///< Whoever was hit, a human too.
    int zone = BodyZone::none;
    float multiplier = 0;  ///< Of the weapon's power.
    bool is_critical = false;
};

}  // namespace ashfall
