/*
 * Decides what follows when the volume round one person touches another person's volume or a dog.
 * Each frame the volume moves to its bone, if it has one, and takes the layer of its person's
 * side. A touch then ends in a call on PersonControl2: an attack, a bite received or a dog's hold.
 */
#include "mission/person/contact.h"

#include "core/state/constants.h"
#include "core/state/game_state.h"
#include "mission/person/dog.h"
#include "mission/person/person.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"

namespace ashfall {

void triggerdetectperson::describe(Schema& schema) {
    schema.field("personcontrol", &triggerdetectperson::personcontrol);
    schema.field("positionref", &triggerdetectperson::positionref);
}

void triggerdetectperson::on_start() {
    take_side();
}

void triggerdetectperson::on_update() {
    if (positionref) object().set_position(positionref->position());
    take_side();
}

// A bitten human turns, and then reaches for humans.
void triggerdetectperson::take_side() {
    if (personcontrol) object().set_layer(personcontrol->ishuman ? Layer::human_reach : Layer::zombie_reach);
}

void triggerdetectperson::on_trigger_enter(Collider& other) {
    if (cinderwake().MODE_LEVEL_LOCAL_EDITOR || personcontrol->isdead) return;

    if (const auto volume = other.object().component<triggerdetectperson>())
        return meet(*volume->personcontrol);
    if (const auto dog = other.object().component<dogControl>(); dog && !personcontrol->ishuman) {
        personcontrol->action_dog_on();
        dog->activatedog();
    }
}

// Both volumes hear of a touch, and each acts for its own person.
void triggerdetectperson::meet(PersonControl2& stranger) {
    // Two humans or two zombies ignore each other.
    if (stranger.isdead || stranger.ishuman == personcontrol->ishuman) return;
    if (stranger.ishuman) return personcontrol->action_attack();
    // The first zombie to touch this human sets the flag. Later ones still play their attack from
    // their own volume, but atacado is not run again from here.
    if (std::exchange(humanonlyoneatacado, true)) return;

    personcontrol->atacado();
    // Outside of play the bite still shows, but ultimo_zombie keeps its earlier name.
    if (cinderwake().status_game != GameStatus::playing) return;
    log_debug("zombie que ataca:{}", stranger.object().name());
    cinderwake().ultimo_zombie = stranger.object().name();
}

}  // namespace ashfall
