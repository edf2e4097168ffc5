/*
 * Reacts to what the zombie's trigger volume touches. The volume follows positionref and bites
 * living humans itself, while pick-ups and springs recognise the zombie by finding that same
 * volume on the collider that enters them. They then call the zombie's control for the boost, the
 * extra time or the throw. Both guard their effect with activada, which a pick-up leaves set and a
 * spring clears after a delay.
 */
#include "mission/zombie_round/triggers.h"

#include "core/state/game_state.h"
#include "mission/person/contact.h"
#include "mission/person/person.h"
#include "mission/zombie_round/player_zombie.h"

namespace ashfall {
namespace {

constexpr int bonus_seconds = 10;

Ref<ZombieMultiplayerControl> player_behind(const Collider& collider) {
    const auto volume = collider.object().component<triggerMultiplayerZombie>();
    // Null for a collider without the zombie's volume, which callers take as a sign to ignore the
    // contact.
    return volume ? volume->personcontrol : nullptr;
}

void play_own_sound(const Object& object) {
    if (const auto sound = object.component<AudioSource>())
        play_sound(sound->clip(), cinderwake().effects_volumen);
}

}  // namespace

void triggerMultiplayerZombie::describe(Schema& schema) {
    schema.field("personcontrol", &triggerMultiplayerZombie::personcontrol);
    schema.field("positionref", &triggerMultiplayerZombie::positionref);
}

void triggerMultiplayerZombie::on_update() {
    // Only the position is copied; the volume keeps its own rotation.
    if (positionref) object().set_position(positionref->position());
}

void triggerMultiplayerZombie::on_trigger_enter(Collider& other) {
    const auto volume = other.object().component<triggerdetectperson>();
    // Contacts count only with a human's detection volume, and neither in the local editor mode
    // nor once the zombie is dead.
    if (!volume || cinderwake().MODE_LEVEL_LOCAL_EDITOR || personcontrol->isDead) return;
    PersonControl2& victim = *volume->personcontrol;
    if (!victim.ishuman || victim.isdead) return;
    personcontrol->muerde();
    victim.atacado();
}

void beZombieBooster::describe(Schema& schema) {
    schema.field("booster_speed", &beZombieBooster::booster_speed);
    schema.field("booster_life", &beZombieBooster::booster_life);
    schema.field("booster_time", &beZombieBooster::booster_time);
}

void beZombieBooster::on_trigger_enter(Collider& other) {
    const auto zombie = player_behind(other);
    // The zombie is tested first, so another collider passing through does not use up the pick-up.
    if (!zombie || std::exchange(activada, true)) return;
    // One effect at most is given: with several flags set, speed wins over time and time over
    // life.
    if (booster_speed) {
        zombie->booster();
    } else if (booster_time) {
        zombie->addExtraTime(bonus_seconds);
    } else if (booster_life) {
        zombie->booster_life();
    }
    play_own_sound(object());
    object().set_active(false);
}

void beZombieMuelle::describe(Schema& schema) {
    schema.field("efectomuelle", &beZombieMuelle::efectomuelle);
    schema.field("multiplicador", &beZombieMuelle::multiplicador);
    schema.field("desviacion", &beZombieMuelle::desviacion);
}

void beZombieMuelle::on_trigger_enter(Collider& other) {
    const auto zombie = player_behind(other);
    if (!zombie || std::exchange(activada, true)) return;
    // The throw follows the spring's own up, so a tilted spring throws sideways. With the
    // defaults, that is a push of 2 with a stray of up to 1 on each axis.
    zombie->activaTrampa(object().up(), multiplicador, desviacion);
    zombie->addExtraTime(bonus_seconds);
    play_own_sound(object());

    // Both moves are measured from the position stored at the start, so repeated use does not make
    // the spring drift.
    tween_move_to(object(), initialPos + object().up(), {.time = 0.25f, .ease = efectomuelle});
    after(3, "activardenuevo", [this] {
        tween_move_to(object(), initialPos, {.time = 1.5f, .ease = Ease::linear});
        // The spring is armed again as the return begins, 3 seconds after the launch, while the
        // move back takes another 1.5.
        activada = false;
    });
}

}  // namespace ashfall
