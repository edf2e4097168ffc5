/*
 * Turns hits into lost health, and a fatal one into a ragdoll that is put to rest and then
 * destroyed. Hits come in through activaBody, which passes them to suffer or to fall.
 * isRigidbodyActivated marks a fallen body and shields it from further damage until
 * DesactivaTempBody clears the flag and stands the body up.
 */
#include "core/state/game_state.h"
#include "mission/person/body_zone.h"
#include "mission/person/person.h"
#include "mission/person/person_animation.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/severing.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/ui/fill_bar.h"

namespace ashfall {
namespace {

constexpr float stagger_seconds = 1.9f;
constexpr float hat_impulse = 15;
constexpr float death_impulse = 25;

bool is_shown(const Ref<Object>& object) {
    return object && object->is_active();
}

}  // namespace

void PersonControl2::activaBody(float damageShoot, float multiplier, Vec3 fuerza, const Ref<Object>& objeto,
                                Vec3 punto, int zonebody) {
    if (zonebody == BodyZone::head && sombrero && !sombrerofuera) lose_hat(fuerza, punto);
    if (isRigidbodyActivated) return;

    // With damage at 60 and damage_objetive at 100, a hit of 40 at 0.75 gives 90 and is suffered,
    // while at 1 it gives 100 and fells. A human falls at any hit.
    const float total = damage + damageShoot * multiplier;
    if (!ishuman && total < damage_objetive) {
        suffer(total, zonebody);
    } else {
        fall(fuerza, objeto, punto);
    }
}

void PersonControl2::muere() {
    // The multiplier of 0 adds no damage: it is ishuman that sends a living human to fall, so the
    // flag may be cleared only afterwards.
    activaBody(100, 0, {}, centro, object().position(), BodyZone::chest);
    ishuman = false;
}

void PersonControl2::lose_hat(Vec3 force, Vec3 point) {
    log_debug("disparo en el sombrero!!");
    sombrerofuera = true;
    if (const Ref<RigidBody> hat = sever(*sombrero, {})) hat->add_impulse_at(force * hat_impulse, point);
}

void PersonControl2::suffer(float total_damage, int zone) {
    damage = total_damage;
    updateprogressbar();
    show_health(1 - damage / damage_objetive, true);
    // Past half of damage_objetive each hit costs 0.1 of speed. Below 0.2 nothing more is taken,
    // so wounds alone do not bring a walker to a halt.
    if (damage > 0.5f * damage_objetive && targetspeed >= 0.2f) targetspeed -= 0.1f;

    anim->set_trigger(person_animation::parameter::hit);
    // With damage_objetive at 100, a limb hit staggers once the total passes 25; a head or chest
    // hit does so at once.
    const bool staggers =
        zone == BodyZone::head || zone == BodyZone::chest || damage > 0.25f * damage_objetive;
    if (staggers && isActive) hold_still(stagger_seconds);

    const bool may_cry = cinderwake().status_game == GameStatus::playing &&
                         time_since_scene_load() - time_sound_injures > 0.5f;
    // The time is noted only if play_if_seen reports success, so a cry that was not played does
    // not use up the half second.
    if (may_cry && play_if_seen(audio_injures_zombies, 0.5f)) time_sound_injures = time_since_scene_load();
}

void PersonControl2::fall(Vec3 force, const Ref<Object>& struck, Vec3 point) {
    // Must precede build_ragdoll, because ragdoll() reads cuello to find the neck.
    if (is_shown(calabaza)) cuello = calabaza;
    linkMovementBool = false;
    show_health(0, false);
    if (ishuman) set_limb_colliders(true);

    isRigidbodyActivated = true;
    build_ragdoll(ragdoll(), object().forward());
    if (const Ref<RigidBody> body = struck ? struck->component<RigidBody>() : nullptr) {
        body->add_impulse_at(force * death_impulse, point);
    }
    // A running animator would go on posing the bones that the physics now moves.
    anim->set_enabled(false);
    isdead = true;
    after(4, "desactivaBody", &PersonControl2::desactivaBody);
    if (!ishuman) play_if_seen(audio_dead_zombies, 0.75f);
}

void PersonControl2::desactivaBody() {
    for (const Ref<RigidBody>& body : object().components_in_children<RigidBody>()) {
        body->sleep();
        body->set_kinematic(true);
    }
    after(cinderwake().time_to_destroy_zombies_fired, "hidemutante", [this] { object().destroy(); });
}

void PersonControl2::DesactivaTempBody() {
    if (!std::exchange(isRigidbodyActivated, false)) return;
    const auto log_place = [this] {
        const Vec3 place = object().position();
        log_debug("anim.rootPosition:({}, {}, {})", place.x, place.y, place.z);
    };
    log_place();
    // Otherwise the timer set by fall would still go off and queue the destruction of a body that
    // is back on its feet.
    cancel("desactivaBody");
    rayYaxis();
    // The bones may have tumbled away from the object, so it is brought to the chest before the
    // animation takes over.
    object().set_position(pecho->position());
    log_place();
    anim->set_trigger(person_animation::parameter::get_up);
    for (const Ref<RigidBody>& body : object().components_in_children<RigidBody>()) body->set_kinematic(true);
    anim->set_enabled(true);
    rayYaxis();
}

void PersonControl2::updateprogressbar() {
    if (is_shown(calabaza)) progressBar->set_position(centro->position() + Vec3(0.25f, 1.5f, 0));
    if (cameramain)
        progressBar->set_rotation(look_rotation(progressBar->position() - cameramain->object().position()));
}

void PersonControl2::show_health(float share, bool shown) {
    progressBar->component_in_children<FillBar>(true)->set_value(share);
    progressBar->set_active(shown);
}

void PersonControl2::set_limb_colliders(bool enabled) {
    // All six bones must be set; one without a collider is passed over.
    for (const Ref<Object>& limb : {brazo1, brazo2, hombro1, hombro2, pierna1, pierna2}) {
        if (const Ref<Collider> collider = limb->component<Collider>()) collider->set_enabled(enabled);
    }
}

}  // namespace ashfall
