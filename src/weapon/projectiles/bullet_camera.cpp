/*
 * Flies a shot to its target with a tween and ends the ride just before it gets there. aim_at()
 * has to come before the launch, since disparo() reads the target and the flight time. For a
 * bullet, on_start() launches, on_update() watches for arrival, and arrive() hides the shot
 * through the subclass and schedules destroyobject(), which restores normal time. A missile with a
 * MainCam takes another path: it waits for activateCam() and ends in destroyCam().
 */
#include "weapon/projectiles/bullet_camera.h"

#include "core/state/game_state.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace ashfall {
namespace {

// At 0.4 a second of game time lasts two and a half real seconds.
constexpr float flight_time_scale = 0.4f;
constexpr float hesitation = 0.1f;
/// The view is let go this far short of the target.
constexpr float release_distance = 2;

}  // namespace

void BulletFlight::describe(Schema& schema) {
    schema.field("speed", &BulletFlight::speed);
    schema.field("CamTime", &BulletFlight::CamTime);
    schema.field("MainCam", &BulletFlight::MainCam);
    schema.field("bulletCam", &BulletFlight::bulletCam);
    schema.field("efectoaire", &BulletFlight::efectoaire);
    schema.field("soundfx", &BulletFlight::soundfx);
    schema.message("OnUpdateTimeScale", &BulletFlight::OnUpdateTimeScale);
}

void BulletFlight::aim_at(Vec3 point, float distance_to_point, float seconds) {
    targetpoint = point;
    distance = distance_to_point;
    lifeTime = seconds;
}

void BulletFlight::on_start() {
    // A missile with its own camera stays put here until activateCam() launches it.
    if (MainCam) return;
    set_time_scale(flight_time_scale);
    disparo();
}

void BulletFlight::disparo() {
    // The start point and time are what on_update() measures the flight against, so they are taken
    // before the tween moves the object.
    initialpoint = object().position();
    spawnTime = game_time();
    object().look_at(targetpoint);
    tween_move_to(object(), targetpoint, {.time = lifeTime, .delay = hesitation, .ease = Ease::linear});
    if (!soundfx) return;
    soundfx->volume = cinderwake().effects_volumen;
    // Sounds shortly after the flight time: 0.5 gives a delay of 0.7.
    soundfx->play_delayed(std::max(lifeTime + 0.2f, 0.1f));
}

void BulletFlight::on_update() {
    // A missile clears isActive in on_create() and activateCam() does not set it again, so its
    // flight never reaches arrive().
    if (!isActive) return;
    spin();
    // With a kill camera to go to, arrive() turns the object by a tween, and looking at the target
    // each frame would work against it.
    if (!nexttarget) object().look_at(targetpoint);
    const float flown = length(object().position() - initialpoint);
    // Either test is enough. For a distance of 30 the second one passes once 28 has been flown,
    // even if time is left.
    const bool is_there = game_time() > spawnTime + lifeTime || distance <= flown + release_distance;
    // The condition stays true in later frames, so the flag lets arrive() run just once.
    if (is_there && !std::exchange(iscamseparated, true)) arrive();
}

void BulletFlight::arrive() {
    stop_tweens(object());  // Or the view would end up inside its target.
    hide_projectile();
    if (efectoaire) efectoaire->set_active(false);
    if (nexttarget) {
        log_debug("NEXT TARGET!!!!!!");
        // The move to the kill camera needs time of its own, so the default 1.5 becomes 3. This
        // has to happen before CamTime is used below.
        CamTime *= 2;
        const Object& place = nexttarget->object();
        tween_move_to(object(), place.position(), {.time = 1, .delay = hesitation, .ease = Ease::linear});
        tween_rotate_to(object(), place.rotation(),
                        {.time = 0.5f, .delay = hesitation, .ease = Ease::in_out_quad});
    }
    bulletCam->send("destroyOnTime", CamTime);
    // The pointer names a virtual method, so for a burst the override runs and resets its trails
    // as well.
    after(CamTime, "destroyobject", &BulletFlight::destroyobject);
}

void BulletwithCam::describe(Schema& schema) {
    BulletFlight::describe(schema);
    schema.field("isMisil", &BulletwithCam::isMisil);
    schema.field("misilTrigger_prefab", &BulletwithCam::misilTrigger_prefab);
    schema.field("bulletobj", &BulletwithCam::bulletobj);
    schema.field("trails", &BulletwithCam::trails);
}

void BulletwithCam::on_create() {
    // Both are needed: a bullet, or a missile without a camera, keeps isActive and flies from
    // on_start().
    if (!isMisil || !MainCam) return;
    MainCam->set_enabled(false);
    isActive = false;
    trails->set_active(false);
}

void BulletwithCam::spin() {
    bulletobj->turn_by({0, 0, -15});
}

void BulletwithCam::hide_projectile() {
    bulletobj->component<Renderer>()->set_enabled(false);
    trails->set_active(false);
}

void BulletwithCam::activateCam() {
    log_debug("activa misil");
    disparo();
    set_time_scale(1);
    trails->set_active(true);
    // The first half of the flight runs at normal speed without the missile's camera; with a
    // lifeTime of 2 the slow ride begins after 1.
    after(lifeTime * 0.5f, "activateCam2", [this] {
        set_time_scale(flight_time_scale);
        MainCam->set_enabled(true);
    });
    after(lifeTime, "destroyCam", &BulletwithCam::destroyCam);
}

void BulletwithCam::destroyCam() {
    // Placed at the point aimed at and not at the missile, whose tween started with a delay and
    // may not have ended yet.
    if (misilTrigger_prefab) instantiate(misilTrigger_prefab, targetpoint, {});
    object().destroy();
}

void BulletSecundariawithCam::describe(Schema& schema) {
    BulletFlight::describe(schema);
    schema.field("bulletobjs", &BulletSecundariawithCam::bulletobjs);
    schema.field("trails", &BulletSecundariawithCam::trails);
    schema.field("trails_sharedMaterial", &BulletSecundariawithCam::trails_sharedMaterial);
}

void BulletSecundariawithCam::on_start() {
    // The last burst may have faded this shared material out, and the new trails would begin
    // invisible.
    trails_sharedMaterial->color = {};
    BulletFlight::on_start();
}

void BulletSecundariawithCam::spin() {
    for (const Ref<Object>& bullet : bulletobjs) bullet->turn_by({0, 0, -random_float(10, 15)});
}

void BulletSecundariawithCam::hide_projectile() {
    // The two routines run side by side, so bullets vanish one by one while the trails fade.
    run(hide_bullets());
    run(hide_trails());
}

Routine BulletSecundariawithCam::hide_bullets() {
    for (const Ref<Object>& bullet : bulletobjs) {
        bullet->component<Renderer>()->set_enabled(false);
        co_await wait(0.025f);
    }
}

Routine BulletSecundariawithCam::hide_trails() {
    // Detached so that the trails stay where they are when arrive() moves the object on to a kill
    // camera.
    for (const Ref<Object>& trail : trails) trail->set_parent({});
    // alpha refers to the shared material itself, so the trails fade together; from 1 it takes
    // about 20 steps, or 0.4 seconds of waiting.
    for (float& alpha = trails_sharedMaterial->color.a; alpha > 0; alpha -= 0.05f) co_await wait(0.02f);
    for (const Ref<Object>& trail : trails) trail->set_active(false);
}

void BulletSecundariawithCam::destroyobject() {
    log_debug("destruyebala");
    // Puts the colour back after the fade, since the material is shared and outlasts this burst's
    // trails.
    trails_sharedMaterial->color = {};
    BulletFlight::destroyobject();
}

}  // namespace ashfall
