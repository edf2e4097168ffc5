/*
 * Turns a press of the trigger into shots and works out what each one hits. start_dispara leads to
 * disparar, once or on a repeating timer, and disparar runs the coroutine dispara, which asks
 * can_fire, plays the shot through kick and casts a ray. A limited weapon that hits something goes
 * to launch_missile, which does its own counting and reloading; other shots end in count_bullet.
 * The timers are cancelled by name, so the names given to every and cancel must match.
 */
#include "weapon/controller/shot.h"

#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "mission/person/person.h"
#include "platform/animation/tween.h"
#include "platform/math/random.h"
#include "services/metrics.h"
#include "weapon/controller/held_weapon.h"
#include "weapon/controller/weapon_controller.h"
#include "weapon/projectiles/bullet_camera.h"

namespace ashfall {
namespace {

float fire_gap() {
    return weapons_manager().time_next_fire[weapons_manager().id_arma_selected];
}

bool is_automatic() {
    return weapons_manager().automatic[weapons_manager().id_arma_selected] == 1;
}

Vec3 random_offset(float min, float max) {
    return {random_float(min, max), random_float(min, max), random_float(min, max)};
}

}  // namespace

void AutoFireCS::start_dispara() {
    // The flag stays up until stop_dispara, so a repeated press while the button is held starts no
    // second timer and no second shot.
    if (std::exchange(isholdfirebutton, true)) return;
    if (is_automatic()) {
        every(0, fire_gap(), "disparar", &AutoFireCS::disparar);
    } else {
        disparar();
    }
}

void AutoFireCS::stop_dispara() {
    // Clearing isdispersion lets the next burst start its recoil timer again.
    isholdfirebutton = isdispersion = false;
    cancel("disparar");
    cancel("change_dispersion_disparo");
}

void AutoFireCS::disparar() {
    if (!camara_action_obj->is_active()) run(dispara(), "dispara");
}

bool AutoFireCS::can_fire() const {
    // Timer ticks and frames do not line up; without the slack a burst would skip every other round.
    const float slack = is_automatic() ? delta_time() : 1e-3f;
    // With a gap of 0.1 s and frames of 0.02 s, a shot at 10.00 lets an automatic fire again at
    // 10.09, since 10.09 + 0.02 is past 10.10.
    return !isfiring && bullets_remain > 0 && !is_scroll_zooming && !is_reloading &&
           game_time() + slack >= time_last_fire + fire_gap() &&
           cinderwake().status_game == GameStatus::playing;
}

Routine AutoFireCS::dispara() {
    if (!can_fire()) {
        // Only a limited weapon that has run dry goes on to the offer of more missiles; other
        // refusals end silently.
        if (!bullets_limited || bullets_remain > 0) co_return;
        log_debug("no tienes missiles");
        activate_more_missiles();
        co_return;
    }

    Shot shot;
    // Has to come before the ray: kick finds out whether the weapon is steady, and muzzle_scatter
    // reads that.
    kick(shot);
    // The scatter moves the start of the ray and leaves its direction alone, so the error is as
    // wide far away as it is near.
    const Ray line_of_fire{object().position() + muzzle_scatter(shot), object().forward()};
    if (const auto hit = raycast(line_of_fire, Shot::reach, HitLayers)) {
        shot.hit = *hit;
        shot.newhitpoint = hit->point;
        start_recoil();
        if (bullets_limited) {
            co_await launch_missile(shot);
            co_return;
        }
        draw_tracer(shot);
        shot.zombie = hit->object->root().component<PersonControl2>();
        if (shot.zombie) co_await strike_person(shot);
        leave_mark(shot);
    }
    co_await count_bullet();
}

void AutoFireCS::kick(Shot& shot) {
    isfiring = true;
    ++cinderwake().disparos;
    ++(holds_primary() ? metricas().played_balas_primarias_gastadas
                       : metricas().played_balas_secundarias_gastadas);
    if (!bullets_limited) btn_recargarmanual->set_active(true);

    const SoundClip& own_sound = model_in_hand()->component<HeldWeapon>()->shot_sound;
    const SoundClip& single_shot = own_sound ? own_sound : disparo_clip;
    if (play_clips("shoot", is_automatic() ? "shoot_short" : "shoot_dragunov")) {
        play_effect(is_automatic() ? disparo_ametralladora_clip : single_shot);
    }
    if ((shot.is_steady = play_clips("shoot_pistol", "shoot_pistol"))) play_effect(single_shot);
    if ((shot.flecha = play_clips("shoot_arc", "shoot_rpg"))) play_effect(crossbow_clip);
    // Each play_clips call doubles as a test of the weapon's kind, and its result stays in the
    // shot for the scatter, the flash and the tracer.
    if ((shot.is_launched = play_clips("shoot_rpg", "shoot_rpg"))) play_effect(disparo_rpg_clip);
    shot.is_steady |= shot.flecha;

    if (is_scoped()) {
        tween_scale_from(*gui_zoom_mirilla, {1.1f, 1.1f, 1},
                         {.time = 0.25f, .delay = 0.05f, .ease = Ease::spring});
    }
    muzzleFlashFront->set_active(!shot.flecha);
    after(0.1f, "end_dispara", [this] {
        // A dialog that has opened since has taken the lock over.
        isfiring = pre_select_powerup != PowerUp::none && cinderwake().is_ui_window_opened;
        muzzleFlashFront->set_active(false);
    });
}

// Zoomed through a scope, or with a steady weapon, there is no scatter. Other zoomed weapons get
// half: an offset of 0.2 becomes 0.1.
Vec3 AutoFireCS::muzzle_scatter(const Shot& shot) const {
    if (cinderwake().iszoom && (is_scoped() || shot.is_steady)) return {};
    return random_offset(cinderwake().dispersion_arma_min, cinderwake().dispersion_arma_max) *
           (cinderwake().iszoom ? 0.5f : 1);
}

void AutoFireCS::start_recoil() {
    // The first hit of a burst starts the timer; later ones find the flag already set.
    if (std::exchange(isdispersion, true) || !is_automatic()) return;
    every(0.1f, 0.1f, "change_dispersion_disparo", [this] {
        player_dispersion_disparo =
            random_offset(cinderwake().dispersion_disparo_min, cinderwake().dispersion_disparo_max);
    });
}

Routine AutoFireCS::launch_missile(Shot shot) {
    desactivaButtonFire();
    if (!misil_created) create_misil();
    // Emptying misil_created gives this missile away, so the next launch finds none and creates
    // another.
    BulletwithCam& missile = *std::exchange(misil_created, {})->component<BulletwithCam>();
    missile.object().set_parent({});
    // The last argument is the flight time: 300 units at a speed of 150 take 2 seconds.
    missile.aim_at(shot.hit.point, shot.hit.distance, shot.hit.distance / missile.speed);
    missile.activateCam();
    missile_in_flight = true;
    --bullets_remain;
    update_gui_text();

    co_await wait(missile.lifeTime);
    stop_dispara();
    action_recarga();
    // It is the reload's end that undoes the flight's slow time, and there is none after the mission's.
    if (cinderwake().status_game == GameStatus::over) set_time_scale(cinderwake().TimeScaleGame);
}

void AutoFireCS::draw_tracer(const Shot& shot) {
    if (is_scoped() || shot.flecha || shot.is_launched) return;
    instantiate("Prefabs/bulletline", spawnPoint->position(),
                look_rotation(shot.hit.point - spawnPoint->position()));
}

Routine AutoFireCS::count_bullet() {
    --bullets_remain;
    update_gui_text();
    if (bullets_remain > 0) {
        // The gap runs from here, after strike_person has finished, and not from the moment of the
        // shot.
        time_last_fire = game_time();
        desactivaButtonFire();
        after(fire_gap(), "activaButtonFire", &AutoFireCS::activaButtonFire);
        co_return;
    }

    // Backdated by one gap so that the first shot after the reload need not wait: at 20 s with a
    // gap of 1.5 s this stores 18.5.
    time_last_fire = game_time() - fire_gap();
    stop_dispara();
    if (allow_radar) enable_button(PowerUp::radar, false);
    co_await wait(0.5f);
    // The player may have been quicker, with the reload button or with the other weapon.
    if (!is_reloading && bullets_remain <= 0) action_recarga();
}

}  // namespace ashfall
