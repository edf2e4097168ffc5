/*
 * Times when a person rises and starts to walk, and sets its pace. activarzombie or activarhumano
 * notes timeStartScript and queues the first timers. starttowalk and upzombie_action do nothing if
 * they go off during a pause; unfreeze_animation or updateSpeedAnimation queues them again when it
 * ends. The two done flags tell those methods what is still owed.
 */
#include "core/state/game_state.h"
#include "mission/person/person.h"
#include "mission/person/person_animation.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/math/random.h"

// A freeze and slow motion both put off a rise or a walk that has not begun: when they end, its timer
// is set again for the time that was still owed.

namespace ashfall {
namespace {

constexpr float player_controlled_speed = 2;

}  // namespace

void PersonControl2::activarzombie() {
    timeStartScript = game_time();
    start_to_up_done = start_to_up <= 0;
    start_to_walk_done = start_to_walk <= 0;

    if (!start_to_up_done && person_actual_type == PersonKind::underground) {
        after(start_to_up, "bitgroundup_action", &PersonControl2::bitgroundup_action);
    }
    if (!start_to_up_done && person_actual_type == PersonKind::lying) {
        after(start_to_up, "upzombie_action", &PersonControl2::upzombie_action);
    }
    if (start_to_walk_done) {
        isActive = true;
    } else {
        // The walk is counted from the rise: with start_to_up at 3 and start_to_walk at 5 it
        // begins after 8 seconds. A negative start_to_up does not shorten the wait.
        after(start_to_walk + std::max(start_to_up, 0.0f), "starttowalk", &PersonControl2::starttowalk);
    }
    if (autofirecs && cinderwake().effects_volumen > 0) {
        after(static_cast<float>(random_int(8, 20)), "play_audio_1", &PersonControl2::play_audio_1);
    }
}

void PersonControl2::activarhumano() {
    timeStartScript = game_time();
    // A human has no rise to wait for, so nothing later queues one.
    start_to_up_done = true;
    start_to_walk_done = start_to_walk <= 0;
    if (!start_to_walk_done) after(start_to_walk, "starttowalk", &PersonControl2::starttowalk);
}

void PersonControl2::starttowalk() {
    // Tells unfreeze_animation that the timer has already gone off. Slow motion needs no such
    // note, since its end reckons from timeStartSpanky.
    if (isfreezeAnimation) timeStarttowalkWhenFreeze = game_time();
    if (isfreezeAnimation || isSpankyactive) return;
    start_to_walk_done = true;
    targetspeed = isControlbyPlayer ? player_controlled_speed : startspeed;
    isActive = true;
}

void PersonControl2::upzombie_action() {
    if (isfreezeAnimation) timeStarttoUpWhenFreeze = game_time();
    if (isfreezeAnimation || isSpankyactive) return;
    start_to_up_done = true;
    anim->set_trigger(person_animation::parameter::get_up);
}

void PersonControl2::bitgroundup_action() {
    anim->set_trigger(person_animation::parameter::rise_from_feeding);
}

void PersonControl2::freeze_animation() {
    if (!start_to_walk_done) timeStartFreezeAnimation = game_time();
    isfreezeAnimation = true;
    apply_pace();
}

void PersonControl2::unfreeze_animation() {
    const auto owed = [this](float delay, float fired_at) {
        // Started at 10 with a delay of 8 and frozen at 13, a timer still has 18 - 13 = 5 seconds
        // to run. One that went off at 18 during the freeze gives the same 5; a zero means it has
        // not gone off.
        return (fired_at != 0 ? fired_at : timeStartScript + delay) - timeStartFreezeAnimation;
    };
    if (!start_to_walk_done) {
        // The old timer may still be pending and would otherwise start the walk too early.
        cancel("starttowalk");
        after(owed(start_to_up + start_to_walk, timeStarttowalkWhenFreeze), "starttowalk",
              &PersonControl2::starttowalk);
    }
    if (!start_to_up_done) {
        cancel("upzombie_action");
        after(owed(start_to_up, timeStarttoUpWhenFreeze), "upzombie_action",
              &PersonControl2::upzombie_action);
    }
    isfreezeAnimation = false;
    apply_pace();
}

void PersonControl2::updateSpeedAnimation(bool activate) {
    isSpankyactive = activate;
    apply_pace();
    if (activate) timeStartSpanky = game_time();
    if (activate || start_to_walk_done) return;

    // Negative once the rise is past, which keeps the sum for the walk right: started at 10 with 3
    // to rise and 5 to walk, slow motion from 14 gives -1 + 5 = 4, the time left until 18.
    const float rise_owed = start_to_up - (timeStartSpanky - timeStartScript);
    cancel("starttowalk");
    log_debug("{} empezara a andar en:{}", object().name(), rise_owed + start_to_walk);
    after(rise_owed + start_to_walk, "starttowalk", &PersonControl2::starttowalk);
    if (!start_to_up_done && !ishuman) {
        after(rise_owed, "upzombie_action", &PersonControl2::upzombie_action);
        log_debug("{} empezara a levantarse en:{}", object().name(), rise_owed);
    }
}

// Worked out from both states each time, so that they may begin and end in any order.
void PersonControl2::apply_pace() {
    multiplier_speed_transform = isSpankyactive ? cinderwake().SpeedSlowMotions : 1;
    // A freeze wins over slow motion here, while multiplier_speed_transform keeps the slow-motion
    // factor for when the freeze ends.
    anim->speed = isfreezeAnimation ? 0 : multiplier_speed_transform;
}

}  // namespace ashfall
