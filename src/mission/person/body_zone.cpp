/*
 * Settles how much a hit hurts when the component is created; belly, none and unknown zones share
 * the default of 0.5.
 */
#include "mission/person/body_zone.h"

namespace ashfall {

void ZombieBodyParameter::on_create() {
    switch (zone_body) {
        case BodyZone::head: damage_multiplier = 1; break;
        case BodyZone::chest: damage_multiplier = 0.75f; break;
        case BodyZone::limb: damage_multiplier = 0.3f; break;
        default: damage_multiplier = 0.5f;
    }
}

}  // namespace ashfall
