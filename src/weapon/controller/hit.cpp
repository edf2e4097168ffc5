/*
 * Resolves a shot that has met a person. `strike_person` lets `judge_hit` fill in the zone, the
 * multiplier and the critical flag, counts a kill, and then either follows the winning bullet with
 * a camera or tries an ordinary kill camera. `wound` comes last and passes the blow to the body.
 * Hitting a human fails the mission instead. The flags `endgame` and `isbulletcam_active` keep two
 * endings or two cameras from starting together.
 */
#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "mission/cameras/kill_cameras.h"
#include "mission/controller/scene_controller.h"
#include "mission/effects/reward_popup.h"
#include "mission/person/dismemberment.h"
#include "mission/person/person.h"
#include "mission/vehicles/driven_car.h"
#include "mission/vehicles/helicopter.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "services/metrics.h"
#include "weapon/controller/shot.h"
#include "weapon/controller/weapon_controller.h"
#include "weapon/hud/critical_hit_banner.h"
#include "weapon/projectiles/bullet_camera.h"

namespace ashfall {
namespace {

constexpr float overwhelming_damage = 10'000;
// In seconds: a distant target is reached on time by a faster bullet instead of a longer wait.
constexpr float longest_flight = 1.5f;
/// The headshot's mark: from the neck to the top of the head, and from the ground there when a body has
/// no neck; how far the mark's middle keeps above the top of the head, a half of its height at scale 1
/// and its rise from below into place included.
constexpr float neck_to_crown = 0.35f, crown_height = 1.9f;
constexpr float mark_clearance = 0.7f, mark_half_height = 0.65f;

/// A critical hit would cut the first lesson short.
bool is_first_lesson() {
    return load_mission().mission_map == 1 &&
           load_mission().last_type_mission_selected == MissionType::campaign &&
           load_mission().number_mission == 1 && !cinderwake().MODE_EXTREMEv2;
}

/// Single shots count down from the last rolled critical: the first three cannot be one, the twentieth must.
bool roll_critical() {
    const int weapon = weapons_manager().id_arma_selected;
    // A rate of 0.25 gives a threshold of 75, and automatic weapons need 3 more. Their shots leave
    // the countdown alone but are still held back by it just after a critical.
    int threshold = 100 - ceil_to_int(weapons_manager().criticalhit_rate[weapon] * 100);
    if (weapons_manager().automatic[weapon] == 1) {
        threshold += 3;
    } else {
        --cinderwake().lastCriticalHit;
    }
    const bool is_lucky = random_int(0, 100) >= threshold &&
                          cinderwake().lastCriticalHit <= cinderwake().MaxlastCriticalHit - 4;
    // In the first lesson the countdown goes on without being reset, so a critical that falls due
    // there stays due for the next roll after it.
    if ((!is_lucky && cinderwake().lastCriticalHit > 0) || is_first_lesson()) return false;
    cinderwake().lastCriticalHit = cinderwake().MaxlastCriticalHit;
    return true;
}

}  // namespace

// Needs `shot.zombie` to be set. The shot is held by reference across the wait, so the caller has
// to keep it alive until the routine has finished.
Routine AutoFireCS::strike_person(Shot& shot) {
    // A body already counted as dead gives no more hits, kills or wounds.
    if (!shot.zombie->isdead) {
        ++(holds_primary() ? metricas().played_disparos_alcanzados_primaria
                           : metricas().played_disparos_alcanzados_secundaria);
        const bool kills = judge_hit(shot);
        if (kills) count_kill(shot);

        // `count_kill` has just raised the count, so the last objective brings `zombies_left` to
        // zero here. The bullet camera sets `endgame` before the wait, so another hit during the
        // flight cannot win a second time.
        if (kills && shot.zombie->isobjetive == 1 && zombies_left() <= 0 && !endgame) {
            co_await wait(start_bullet_camera(shot));
            if (shot.zone == BodyZone::head) show_headshot(*shot.zombie, 0.5f);
            final(true);
        } else if (kills) {
            try_kill_camera(*shot.zombie);
            // After the kill camera, if one plays: the mark is placed for the camera that shows it, and a
            // camera near the zombie shows it at half the size, as the winning shot's does.
            if (shot.zone == BodyZone::head && zombies_left() > 0)
                show_headshot(*shot.zombie, isbulletcam_active ? 0.5f : 1);
        }
        // After the wait in the winning case, so the body reacts when the bullet arrives and not
        // when it is fired.
        wound(shot);
    }

    if (!shot.zombie->ishuman || endgame) co_return;
    cinderwake().has_disparado_humano = true;
    cinderwake().ultimo_humanodisparado = shot.zombie->object().name();
    final(false);
    endgame = true;
}

bool AutoFireCS::judge_hit(Shot& shot) const {
    // A part without this component leaves the zone and multiplier as the shot brought them.
    if (const auto part = shot.hit.object->component<ZombieBodyParameter>()) {
        shot.zone = part->zone_body;
        shot.multiplier = cinderwake().multiplier_bullet_hollow * part->damage_multiplier;
    }
    const PersonControl2& person = *shot.zombie;
    const float blow = weapons_manager().selected_actual_power * shot.multiplier;
    // Only a blow above half of the remaining damage rolls, and only then does the countdown move.
    // With a limit of 100 and 40 taken, 60 remain: a blow of 30 does not roll, one of 31 does, and
    // one of 60 kills without a critical.
    const bool rolled = blow > (person.damage_objetive - person.damage) * 0.5f && roll_critical();
    shot.is_critical = isCutter || allow_golpe_critico || rolled;
    cinderwake().CriticalHit = shot.is_critical;
    // A human is not reported as a kill even when the blow is lethal; `strike_person` deals with
    // that case itself.
    return !person.ishuman && (shot.is_critical || person.damage + blow >= person.damage_objetive);
}

void AutoFireCS::count_kill(const Shot& shot) {
    ++(holds_primary() ? metricas().played_zombies_matados_primaria
                       : metricas().played_zombies_matados_secundaria);
    ++cinderwake().zombies_died;
    // Objectives stop counting at the target, so the number left does not go below zero through
    // extra kills.
    if (shot.zombie->isobjetive == 1 && zombies_left() > 0) ++cinderwake().zombies_objetivo;
    // Counts two a kill: the story notes' targets allow for it.
    SaveLoadData::saveIntIncremental(save_key::zombies_killed);
    SaveLoadData::saveIntIncremental(save_key::zombies_killed);
    // Marks the body so that later hits on it are not counted again.
    shot.zombie->isdead = true;
    after(0.35f, "alerta_panel_zombies", &AutoFireCS::alerta_panel_zombies);
    if (shot.zone != BodyZone::head) return;

    ++cinderwake().headshots;
    ++(holds_primary() ? metricas().played_headshots_primaria : metricas().played_headshots_secundaria);
    SaveLoadData::saveIntIncremental(save_key::headshots);
}

void AutoFireCS::show_headshot(const PersonControl2& zombie, float scale) {
    // Above the head as the camera that shows it sees it, which for a kill camera high over the street is not
    // straight up: the hit stays in sight.
    const Vec3 viewer = isbulletcam_active && activeBulletCamera ? activeBulletCamera->object().position()
                                                                 : player->position();
    const Vec3 crown = zombie.cuello ? zombie.cuello->position() + Vec3(0, neck_to_crown, 0)
                                     : zombie.object().position() + Vec3(0, crown_height, 0);
    const Vec3 sight = crown - viewer;
    const Vec3 across = cross(axis::up, sight);
    // This is the upward direction as it appears on the viewer's screen. Looking straight up or
    // down leaves `across` near zero with no direction to normalize, so the forward axis stands
    // in.
    const Vec3 above = length(across) > 1e-3f ? normalize(cross(sight, across)) : axis::forward;
    // At scale 1 the mark sits 0.7 + 0.65 = 1.35 above the crown, at 0.5 it sits 1.025 above.
    fx_headshot->animar(crown + above * (mark_clearance + mark_half_height * scale), viewer, scale);
}

float AutoFireCS::start_bullet_camera(Shot& shot) {
    PersonControl2& zombie = *shot.zombie;
    endgame = true;
    cancel("disparar");
    zombie.changeSpeedAndAnimation(0, 0.5f);
    mycreatemutantes->freezeSceneAnimations();
    mycreatemutantes->freeze_rain();

    const std::string_view single =
        shot.flecha ? "Prefabs/bulletwithCamFlecha" : std::string_view(bulletwithCamprefab);
    const std::string_view kind =
        weapons_manager().selected_actual_automatic != 0 ? bulletSecundariawithCamprefab : single;
    BulletFlight& bullet =
        *instantiate(kind, spawnPoint->position(), spawnPoint->rotation())->component<BulletFlight>();
    // A distance of 30 at speed 15 would take 2 seconds and is cut to 1.5. A zombie with
    // `actualspeed` 2 then has its hit point moved 3 units forward, to where it would have walked
    // by then.
    const float seconds = std::min(shot.hit.distance / bullet.speed, longest_flight);
    shot.newhitpoint += zombie.object().forward() * (seconds * zombie.actualspeed);
    bullet.aim_at(shot.newhitpoint, shot.hit.distance, seconds);
    if (triggersBulletsCams) {
        isbulletcam_active = true;
        bullet.nexttarget = triggersBulletsCams->CameraFromSpawn(zombie.actual_spawnID);
    }

    show_player_view(false);
    // Must follow the call that hides the player's view, so that the weapon is left visible for
    // the shot.
    weapon_models->set_active(true);
    instantiate(explosionFX, spawnPoint->position(), spawnPoint->rotation());
    if (helicopter_controller) helicopter_controller->audio_slowly_off();
    if (car_controller) {
        car_controller->audio_slowly_off();
        car_controller->stop_car();
    }
    return seconds;
}

void AutoFireCS::try_kill_camera(const PersonControl2& zombie) {
    if (!triggersBulletsCams || isbulletcam_active || !zombie.activar_cam_muerte) return;
    activeBulletCamera = triggersBulletsCams->CameraFromSpawn(zombie.actual_spawnID);
    // Checked before the active flag is set; otherwise a spawn without a camera would block later
    // kill cameras.
    if (!activeBulletCamera) return;

    isbulletcam_active = true;
    activeBulletCamera->set_enabled(true);
    show_player_view(false);
    show_action_overlay(true);
    set_time_scale(0.5f);
    mycreatemutantes->freezeAllanimations();
    mycreatemutantes->freeze_rain();
    after(cinderwake().time_desactive_secundary_cams, "desactiveBulletCam", &AutoFireCS::desactiveBulletCam);
}

void AutoFireCS::wound(const Shot& shot) {
    const RayHit& hit = shot.hit;
    if (!shot.is_critical) {
        // The push is not weakened by a low multiplier: 1 gives 0.75, raised to 1, while 2 gives
        // 1.5.
        const float push = std::max(cinderwake().multiplier_bullet_hollow * 0.75f, 1.0f) *
                           weapons_manager().forceShoot[weapons_manager().id_arma_selected];
        shot.zombie->activaBody(weapons_manager().selected_actual_power, shot.multiplier,
                                object().forward() * push, hit.object, hit.point, shot.zone);
        return;
    }

    cinderwake().CriticalHit = false;
    const Vec3 toss = object().forward() + Vec3{random_float(-0.5f, 0.5f), random_float(1, 1.5f), 0};
    // Takes the larger value, so a person whose limit exceeds the constant still dies from a
    // critical hit.
    const float lethal = std::max(overwhelming_damage, shot.zombie->damage_objetive);
    shot.zombie->activaBody(lethal, 1, toss, hit.object, hit.point, shot.zone);
    if (const auto cutter = shot.zombie->object().component<HackOnStart>())
        cutter->manual_cutter(shot.newhitpoint);
    criticalhitUI->show();
}

}  // namespace ashfall
