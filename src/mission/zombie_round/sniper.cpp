/*
 * Fires the sniper's shots at the player's zombie. activarFrancotirador starts a chain in which
 * each francotirador_dispara books the next and aims by the highest alarm among the human
 * detectors. A ray decides what is struck: a body part passes its damage to take_bullet, which
 * wounds or ends the round through die, and another surface gets a splatter.
 */
#include "mission/person/person_animation.h"
#include "mission/zombie_round/player_zombie.h"
#include "mission/zombie_round/watchers.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/physics/queries.h"
#include "platform/ui/sprite.h"

namespace ashfall {
namespace {

/// What the sniper makes of the humans' alarm, from 0 to 4.
struct Alertness {
    float spread;
    Color sign;  ///< Not shown while it is clear.
};

// The index is the alarm level. A higher level narrows the spread from 10 units to half a unit,
// and the sign shows from level 2 up, where its alpha is above zero.
constexpr std::array<Alertness, 5> alertness{{{10, {0, 0, 0, 0}},
                                              {8, {0, 0, 0, 0}},
                                              {4, {1, 1, 0, 0.3f}},
                                              {1, {1, 0.5f, 0, 0.5f}},
                                              {0.5f, {1, 0, 0, 0.7f}}}};
constexpr float bullet_damage = 40;

}  // namespace

void ZombieMultiplayerControl::activarFrancotirador() {
    // The exchange stands last, so a call before play begins or after death doesn't set the flag,
    // and a later call can still start the sniper.
    if (!isPlaying || isDead || std::exchange(francotiradorActivado, true)) return;
    after(1, "francotirador_dispara", &ZombieMultiplayerControl::francotirador_dispara);
}

void ZombieMultiplayerControl::francotirador_dispara() {
    // The next shot is booked before this one lands, so that a fatal hit can cancel it in die.
    after(random_float(0.5f, 1), "francotirador_dispara", &ZombieMultiplayerControl::francotirador_dispara);
    int level = 0;
    // One alarmed human is enough to set the level; with no detectors it stays at 0.
    for (const auto& detector : myhumandetectors) level = std::max(level, detector->level_warning);
    const Alertness& state = alertness.at(level);
    alert_sniper_obj->set_active(state.sign.a > 0);
    alert_sniper_sprite->color = state.sign;

    // Only the sideways miss depends on the alarm. The height is drawn from 0.5 to 2.7 above the
    // zombie's position at any level.
    const Vec3 miss{random_float(-state.spread, state.spread), random_float(0.5f, 2.7f),
                    random_float(-state.spread, state.spread)};
    const Vec3 direction = normalized(object().position() + miss - francotiradorIA_position);
    const auto hit = raycast({francotiradorIA_position, direction}, 100'000, francotiradorRaycast);
    const Ref<BeZombieBodyParameter> part = hit ? hit->object->component<BeZombieBodyParameter>() : nullptr;
    // A shot is heard if it strikes the zombie or the alarm has reached calls_sniper; other misses
    // are silent.
    if (part || level >= BeZombieDetectorHuman::calls_sniper) play(disparo_clip, 0.5f);

    if (part) {
        take_bullet(part->damage_multiplier * bullet_damage, direction, hit->object, hit->point);
    } else if (hit) {
        instantiate(concreteSplatter, hit->point, look_rotation(hit->normal, axis::down));
    }
}

void ZombieMultiplayerControl::take_bullet(float damage, Vec3 direction, const Ref<Object>& struck,
                                           Vec3 point) {
    // Life may fall below zero. With a multiplier of 1, three hits take it from 100 to 60, 20 and
    // -20, and the third one kills.
    life -= damage;
    log_debug("HITINFO:{}  life{}", struck->name(), life);
    updateprogressbar();
    instantiate(bloodSplatter, point, look_rotation(direction));
    if (life <= 0) {
        log_debug("ESTAS MUERTO!");
        // Returning here skips the flinch and its sound; show_endpanel plays the death sound
        // itself.
        return die(direction * 25.0f, struck, point);
    }
    anim->set_trigger(person_animation::parameter::hit);
    play(zombie_dead, 0.5f);
}

}  // namespace ashfall
