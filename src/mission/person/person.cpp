/*
 * Runs a person from template to play: checks its parts, dresses it as human or zombie at the
 * start, then on each frame follows its link, reads the animator, eases the speed and walks.
 * Control passes both ways between this code and the animator: parameters and triggers go out, and
 * the state that comes back starts the bite, the turning and the looking around. Delayed steps run
 * under names, by which they are cancelled or looked up. on_create has to fetch the animator
 * before on_start, since dress writes to it.
 */
#include "mission/person/person.h"

#include "core/state/game_state.h"
#include "mission/person/person_animation.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/scene.h"

namespace ashfall {

namespace parameter = person_animation::parameter;
namespace state = person_animation::state;

void PersonControl2::describe(Schema& schema) {
    using Self = PersonControl2;
    schema.field("isControlbyPlayer", &Self::isControlbyPlayer);
    schema.field("bodyrenderer", &Self::bodyrenderer);
    schema.field("human_bodies", &Self::human_bodies);
    schema.field("onlyRaycast", &Self::onlyRaycast);
    NamedBones::describe<Self>(schema);
    schema.field("progressBar", &Self::progressBar);
    schema.field("bloodbiter", &Self::bloodbiter);
    schema.field("sombrero", &Self::sombrero);
    schema.field("calabaza", &Self::calabaza);
    schema.field("audio_inicial_zombies", &Self::audio_inicial_zombies);
    schema.field("audio_injures_zombies", &Self::audio_injures_zombies);
    schema.field("audio_attack_zombies", &Self::audio_attack_zombies);
    schema.field("audio_dead_zombies", &Self::audio_dead_zombies);
    schema.message("stoptoattack", &Self::stoptoattack);
}

// Goes through the whole lists of person_animation and human_bodies, so a name added there is
// tried here too. It fetches the Animator itself and so does not depend on on_create having filled
// anim.
void PersonControl2::verify() const {
    if (!has_every_bone() || !bodyrenderer || !progressBar)
        throw DataError("needs its body, its bones and a health bar");

    const Ref<Animator> animator = object().component<Animator>();
    if (!animator) throw DataError("needs an Animator");
    for (const std::string_view name : parameter::all) animator->get_float(name);
    for (const std::string_view name : state::all) animator->play(name);
    for (const std::string& body : human_bodies) bodyrenderer->set_model(body);
}

void PersonControl2::on_create() {
    anim = object().component<Animator>();
    additional_fx = object().component<AudioSource>();
}

void PersonControl2::on_start() {
    if (bloodbiter) bloodbiter->set_active(false);
    show_health(1, false);
    dress();

    const bool in_editor = cinderwake().MODE_LEVEL_EDITOR || cinderwake().MODE_LEVEL_LOCAL_EDITOR;
    if (const Ref<Object> view = in_editor ? nullptr : find_object("CameraPlayer"))
        cameramain = view->component<Camera>();

    every(1, 1.5f, "rayYaxis", &PersonControl2::rayYaxis);
    // The timer's first probe is still a second away, and the next line needs posY now. If this
    // probe finds no ground, posY keeps the value it had, which is 0 at first.
    rayYaxis();
    object().set_position({object().position().x, posY, object().position().z});

    // The random first delay keeps persons who start together from changing their stance in step.
    every(random_float(1, 2), 6, "changeidlevalue", &PersonControl2::changeidlevalue);
    if (additional_fx) additional_fx->volume = cinderwake().effects_volumen * 0.6f;
}

void PersonControl2::on_update() {
    // Comes before the freeze check, so a frozen person still moves with whatever it is linked to.
    follow_link();
    // Waits until the person stands still: clearing isActive earlier would end the easing in
    // ramp_speed and leave it walking on at its last speed.
    if (findejuego && actualspeed <= 0) isActive = false;
    if (isfreezeAnimation) return;

    react_to_animation();
    // Without a target the speed is held at 0 on each frame, which also undoes a speed that
    // DelaySpeed restores after the route has ended.
    if (!targetOfthePerson) targetspeed = 0;
    if (isActive) ramp_speed();
    walk();
    if (damage > 0) updateprogressbar();
}

void PersonControl2::on_disable() {
    // play_audio_1 schedules itself again whenever it runs, so cancelling the name ends the chain.
    cancel("play_audio_1");
    currentSaleSangre.stop();
}

void PersonControl2::dress() {
    if (!human_bodies.empty()) {
        // An index outside the list falls back to the first body, and dress_as_zombie then sees
        // the corrected 0. With an empty list the index goes unchecked and the model stays as it
        // is.
        if (cuerpo_id < 0 || cuerpo_id >= std::ssize(human_bodies)) {
            log_error("{} has the body index {}, which does not exist", object().name(), cuerpo_id);
            cuerpo_id = 0;
        }
        bodyrenderer->set_model(human_bodies[cuerpo_id]);
    }

    // The second branch takes a range of kinds, so the zombie kinds must stay contiguous in
    // PersonKind, from turning to lying. A kind outside both branches gets no tag or look here.
    if (person_actual_type == PersonKind::human) {
        ishuman = true;
        bodyrenderer->second_look = DecalMaterial;
        object().set_tag("human");
        // A shot at a zombie must not be lost on the flailing arm of its victim.
        set_limb_colliders(false);
    } else if (person_actual_type >= PersonKind::turning && person_actual_type <= PersonKind::lying) {
        dress_as_zombie();
    }
    anim->set_float(parameter::speed, actualspeed);
}

void PersonControl2::dress_as_zombie() {
    bodyrenderer->look = zombie_look;
    object().set_tag("zombie");
    anim->set_bool(parameter::is_zombie, true);
    anim->set_int(parameter::zombie_action, random_int(0, 2));

    if (person_actual_type == PersonKind::turning) anim->set_trigger(parameter::bitten);
    if (person_actual_type == PersonKind::lying) anim->set_trigger(parameter::lie_down);
    if (person_actual_type == PersonKind::underground) {
        anim->set_trigger(parameter::crouch_to_feed);
        // Only body 0 gets its rising timer here; start_to_up is its delay in seconds.
        if (cuerpo_id == 0) after(start_to_up, "bitgroundup_action", &PersonControl2::bitgroundup_action);
    }
}

// Polled on each unfrozen frame, so the flags make an effect that belongs to entering a state
// happen once, however long the state lasts.
void PersonControl2::react_to_animation() {
    const std::string& now = anim->state();
    if (now == state::alert && ishuman && !ishumanlooking) {
        ishumanlooking = true;
        changehumanlook();
    }
    if ((now == state::agony || now == state::bitten) && !ishumanatacado) {
        ishumanatacado = true;
        // A bitten human counts as dead at once, which stops it in walk(), and is converted 0.75
        // seconds later. From agony the delay is 0.2 seconds and isdead stays as it was.
        isdead |= now == state::bitten;
        after(now == state::bitten ? 0.75f : 0.2f, "convierteenzombie", &PersonControl2::convierteenzombie);
    }
    if (person_actual_type == PersonKind::turning) {
        actualspeed = 0;
        // The scream lasts many frames; without the check for a pending timer each of them would
        // ask for the change again.
        if (now == state::first_scream && !is_scheduled("zombietype2")) {
            after(2, "zombietype2", [this] { person_actual_type = PersonKind::zombie; });
        }
    }
    // Latched: once set, it outlasts the attack animation and is not cleared here.
    iszombieattacking |= now == state::neck_bite || now == state::attack;
}

void PersonControl2::changeidlevalue() {
    if (actualspeed > 0.1f) return;
    cancel("changing_idle_value");
    if (random_int(0, 5) == 0 && !anim->get_bool(parameter::attacking) && !iswaittime)
        anim->set_trigger(parameter::scream);

    idle_target = random_float(0, 1);
    // Each step covers a twentieth of the gap, so twenty steps in two seconds close it: from 0.2
    // to 0.8 a step is 0.03. The step is fixed when the timer is made, and idle_value carries the
    // progress.
    every(0.1f, 0.1f, "changing_idle_value", [this, idle_diference = (idle_target - idle_value) * 0.05f] {
        anim->set_float(parameter::idle, idle_value += idle_diference);
    });
    after(2, "cancel_idle", &PersonControl2::cancel_idle);
}

// Sets the exact target at the end, so neither rounding nor a missed step leaves the stance short
// of it.
void PersonControl2::cancel_idle() {
    cancel("changing_idle_value");
    anim->set_float(parameter::idle, idle_value = idle_target);
}

void PersonControl2::changehumanlook() {
    const std::string& now = anim->state();
    if (now == state::alert || now == state::looking_round || now == state::frightened) {
        anim->set_int(parameter::human_action, random_int(0, 4));
    }
    // Keeps the chain going even when the current state allowed no new look, so looks resume once
    // a fitting state returns. react_to_animation starts the chain only once.
    if (ishumanlooking) after(random_float(2, 4), "changehumanlook", &PersonControl2::changehumanlook);
}

}  // namespace ashfall
