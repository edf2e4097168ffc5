/*
 * Plays out a bite from both ends: the zombie stops to attack, while the human it touched bleeds
 * and, if the mission allows enough losses, gets up as a zombie. The later steps run from timers
 * queued with after, and the bleeding is a routine whose handle atacado keeps so that it can be
 * restarted. A dog's hold on a zombie borrows the attacking flag, which is why action_dog_off ends
 * through stoptoattack.
 */
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "mission/controller/scene_controller.h"
#include "mission/person/body_zone.h"
#include "mission/person/person.h"
#include "mission/person/person_animation.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/render/model.h"
#include "platform/scene/scene.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

namespace parameter = person_animation::parameter;

constexpr float attack_seconds = 5;
const Vec3 bite_camera_offset{-2, 18, -20};

// With human_died_permitted at 3, the bitten human turns while humanos_alcanzados is 0, 1 or 2.
// With a limit of 1 or less nobody turns, whatever the count.
bool next_bitten_human_turns() {
    return load_mission().human_died_permitted >= 2 &&
           cinderwake().humanos_alcanzados < load_mission().human_died_permitted;
}

}  // namespace

void PersonControl2::action_attack() {
    if (cinderwake().MODE_SCENEPREVIEW || cinderwake().playing_as_zombie()) return;
    // Recorded before the next check, so a touch by a zombie that is already attacking still
    // updates the position.
    if (autofirecs) autofirecs->lastzombiemordiendo_pos = object().position();
    if (!targetOfthePerson || anim->get_bool(parameter::attacking)) return;

    anim->set_bool(parameter::attacking, true);
    actualspeed = 0;
    hold_still(attack_seconds);
    if (cinderwake().status_game == GameStatus::playing) play_if_seen(audio_attack_zombies, 0.75f);
    after(attack_seconds, "continue_walk_after_attack", &PersonControl2::stoptoattack);
}

void PersonControl2::stoptoattack() {
    anim->set_bool(parameter::attacking, false);
}

void PersonControl2::atacado() {
    log_debug("{} atacado!", object().name());
    targetspeed = 0;
    anim->set_bool(parameter::is_zombie, false);
    anim->set_trigger(parameter::bitten);
    // A second bite replaces the running routine, so two of them do not raise the fade together.
    // The new one waits half a second before it looks at second_look, by which time the texture
    // set below is in place.
    currentSaleSangre.stop();
    currentSaleSangre = run(salesangre());
    if (!next_bitten_human_turns()) return;

    bodyrenderer->second_look = zombieTexture;
    after(3, "humano_to_zombie", &PersonControl2::humano_to_zombie);
    after(1, "activarCamaraMordido", [this] {
        if (autofirecs) autofirecs->activarCamMordido(object().position() + bite_camera_offset);
    });
}

void PersonControl2::convierteenzombie() {
    if (cinderwake().MODE_SCENEPREVIEW) return;
    // Has to come before ishuman is cleared, since the report depends on it. The exchange keeps a
    // repeated call from reporting the same person twice.
    if (ishuman && !std::exchange(sendtoautofire, true) && autofirecs) autofirecs->humano_atacado();
    ishumanlooking = false;
    ishumanatacado = true;
    ishuman = false;
    targetspeed = 0;
    anim->set_bool(parameter::is_zombie, true);
    anim->set_float(parameter::speed, 0);
}

void PersonControl2::humano_to_zombie() {
    // Three seconds have passed since the bite, so the state of the game is looked at afresh.
    if (cinderwake().playing_as_zombie() || cinderwake().MODE_SCENEPREVIEW ||
        (autofirecs && autofirecs->endgame))
        return;
    // Shot while it was turning: as an objective it could never be killed again.
    if (isRigidbodyActivated) return;

    log_debug("se convierte en zombie!");
    if (const Ref<createmutantes> scene = find_component<createmutantes>()) {
        scene->enlist_as_zombie(*this);
        isobjetive = 1;
        if (autofirecs) autofirecs->add_zombie_panels_zombies();
        set_limb_colliders(true);
    }
    anim->set_bool(parameter::is_zombie, true);
    isdead = false;
    // Counted from the turn, so the body gets up 6.5 seconds after the bite.
    after(3.5f, "humano_to_zombie_2", [this] { anim->set_trigger(parameter::get_up); });
}

Routine PersonControl2::salesangre() {
    co_await wait(0.5f);
    if (bloodbiter && cinderwake().show_bloodfx) {
        bloodbiter->set_active(true);
        bloodbiter->set_parent(hombro1);
    }
    co_await changeValueDecalTexture(1);
    co_await wait(5);
    if (bloodbiter) bloodbiter->set_active(false);
}

Routine PersonControl2::changeValueDecalTexture(float finalvalue) {
    constexpr int fewest_steps = 50;
    float value = bodyrenderer->fade;
    // Fifty steps of 0.05 seconds make at least 2.5 seconds. From a fade of 0 the value reaches 1
    // after 40 steps, and clamp01 holds it there for the rest. Emptying second_look ends the loop
    // early.
    for (int step = 0; !bodyrenderer->second_look.empty() && (step < fewest_steps || value < finalvalue);
         ++step) {
        bodyrenderer->fade = clamp01(value += 0.025f);
        co_await wait(0.05f);
    }
}

void PersonControl2::action_dog_on() {
    if (dog_attacking) return;
    hold_still(cinderwake().action_dog_time);
    actualspeed = 0;
    anim->set_int(parameter::zombie_action, 1);
    anim->set_bool(parameter::attacking, true);
    after(cinderwake().action_dog_time, "action_dog_off", &PersonControl2::action_dog_off);
    // The dog wears a zombie down but never kills it: that is left to the player.
    if (damage < 0.8f * damage_objetive) {
        // With damage_objetive at 100, a zombie at 79 goes to 94, still short of the 100 that
        // would fell it; one at 80 takes nothing more.
        activaBody(damage_objetive * 0.15f, 1, object().forward(), pecho, pecho->position(), BodyZone::head);
    }
    dog_attacking = true;
}

void PersonControl2::action_dog_off() {
    stoptoattack();
    dog_attacking = false;
}

}  // namespace ashfall
