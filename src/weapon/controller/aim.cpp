/*
 * Turns finger movement into the player's view, frame by frame. `drag` is filled by the finger
 * manager, or by `read_raw_touches` where there is none; `moveCam` takes it, converts it to
 * degrees, limits the result and adds the sway. Recoil sits in `player_dispersion_disparo`, which
 * shifts the player's position, feeds the sway and fades between shots. Sideways sliding and the
 * check of what stands under the crosshair complete the controls.
 */
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "mission/person/person.h"
#include "mission/vehicles/helicopter.h"
#include "platform/animation/clip_player.h"
#include "platform/input/input.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "weapon/controller/player_spawn.h"
#include "weapon/controller/shot.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

/// Drags are measured as if the screen had this size.
const Vec2 reference_screen{1024, 768};
/// Each frame.
constexpr float slide_step = 0.4f;
const Vec2 recoil_sway{125, 85};

float aim_speed(float field_of_view) {
    if (!cinderwake().iszoom) return cinderwake().factor_desptouchsinzoom;
    // The primary's scope decides, even with the secondary in hand.
    const int scoped =
        cinderwake().es_arma_cedida ? cinderwake().id_arma_cedida : weapons_manager().id_arma_primaria;
    const int scope = weapons_manager().has_mirilla_zoom[scoped];
    // Zoomed through a scope of kind 1, speed follows the field of view, so a closer zoom turns
    // more slowly. With a factor of 1, a view of 20 degrees gives 2 and one of 0.5 degrees is held
    // at 0.1, so the view can still turn.
    if (scope == 1) return std::max(field_of_view * 0.1f * cinderwake().factor_desptouchconzoom, 0.1f);

    const bool is_primary =
        weapons_manager().is_primary[weapons_manager().id_arma_selected] == WeaponKind::primary;
    // With other scope values the unzoomed speed applies, halved only if the scope value is 0 and
    // the weapon in hand is not a primary.
    return cinderwake().factor_desptouchsinzoom * (scope != 0 || is_primary ? 1 : 0.5f);
}

}  // namespace

void AutoFireCS::on_update() {
    // While a weapon that is not automatic is firing, the whole update stops: neither aim, sliding
    // nor the fading of recoil moves on.
    if (isfiring && weapons_manager().selected_actual_automatic == 0) return;
    if (!myfingermanager) read_raw_touches();

    if (cinderwake().status_game == GameStatus::playing) {
        moveCam();
        if (player_move_leftright != 0)
            playerPOS = spawn().slide(playerPOS, static_cast<float>(player_move_leftright) * slide_step);
    }
    // In a helicopter its position replaces the player's own, so recoil neither fades nor shifts
    // the player here.
    if (helicopter_controller) return player->set_position(helicopter_controller->helicopter_obj->position());
    player_dispersion_disparo = blend(player_dispersion_disparo, Vec3(), delta_time() * 2.5f);
    player->set_position(playerPOS + player_dispersion_disparo * 0.1f);
}

void AutoFireCS::read_raw_touches() {
    drag = {};
    for (const Finger& finger : input().fingers()) {
        // The last finger that moved wins; movements are not added up. Once a pinch has begun, no
        // finger aims until all are lifted.
        if (!is_scroll_zooming && finger.frame_delta != Vec2()) drag = finger.frame_delta;
    }
    if (input().fingers().empty()) is_scroll_zooming = false;
}

Vec2 AutoFireCS::degrees_per_pixel() const {
    const float rotateSpeed =
        aim_speed(camaraplayer->field_of_view) * (load_mission().helicopter > 0 ? 1.25f : 1);
    const ScreenSize screen = host().screen_size();
    // On a 2048 by 1536 screen both factors are 0.5, so a swipe across half the screen turns the
    // view as far as it does at the reference size.
    const Vec2 to_reference = reference_screen / Vec2(screen.width, screen.height);
    return to_reference * Vec2(1, -0.5f) *
           (rotateSpeed * move_sensibilidad * 0.01f * static_cast<float>(cinderwake().ejes));
}

void AutoFireCS::moveCam() {
    if (freezeMovingOnPlay) return;
    sway();
    // The finger manager adds to `drag` between frames. Taking it and leaving zero keeps one
    // movement from turning the view twice.
    const Vec2 turn = std::exchange(drag, {}) * degrees_per_pixel();
    yaw += turn.x;
    pitch += turn.y;
    if (helicopter_controller)
        return player->set_euler(helicopter_controller->helicopter_obj->euler() + Vec3(pitch, yaw, 0));

    // The limited angles are written back, so dragging on past a limit stores nothing that would
    // have to be dragged back first.
    const Vec2 aim = spawn().limit({pitch, yaw}, player->local_euler());
    pitch = aim.x;
    yaw = aim.y;
    // Stability at an eighth of the maximum gives 0.5 + 0.2 = 0.7, and from a quarter upward the
    // weight stays at 1.2. The two factors below combine: 1.2 * 0.5 * 1.5 = 0.9.
    float weight =
        std::min(weapons_manager().selected_actual_stability / cinderwake().stability_max_value * 4, 1.0f) +
        0.2f;
    if (bool_spankys) weight *= 0.5f;
    if (cinderwake().iszoom && !isCutter) weight *= 1.5f;
    player->set_euler({aim + sintarget * weight, 0});
}

void AutoFireCS::sway() {
    const int weapon = weapons_manager().id_arma_selected;
    // The phase advances once per call, not with time.
    const float phase = weapons_manager().pulso[weapon] * static_cast<float>(t++);
    // The sign picks sine or cosine for an axis. Different picks make the aim circle, equal ones
    // make it swing along a diagonal.
    const auto wave = [phase](float choice) { return choice > 0 ? std::sin(phase) : std::cos(phase); };
    const Vec2 tremor = Vec2(wave(random_stability.x), wave(random_stability.y)) *
                        Vec2(weapons_manager().stability_amplitude[weapon]);
    sintarget =
        blend(sintarget, tremor + Vec2(player_dispersion_disparo) * recoil_sway, delta_time() * 0.025f);
}

void AutoFireCS::start_sliding(int direction) {
    if (cinderwake().status_game != GameStatus::playing) return;
    player_move_leftright = direction;
    weapon_zoomINOUT->play("weaponMoveStart");
}

void AutoFireCS::StopMove() {
    // Plays the closing clip only if a slide was under way, so a repeated stop, or one after a
    // refused start, does nothing.
    if (std::exchange(player_move_leftright, 0) != 0) weapon_zoomINOUT->play("weaponMoveStop");
}

void AutoFireCS::detectar_look_position() {
    // With nothing in reach `look_position` becomes the zero vector, so zero also stands for no
    // hit.
    const auto hit = raycast({object().position(), object().forward()}, Shot::reach, HitLayers);
    look_position = hit ? hit->point : Vec3();

    const bool sees_body = hit && is_scoped() && hit->object->layer() == Layer::person;
    // The ray meets a part of the body, while the person component sits on the root.
    const Ref<PersonControl2> person = sees_body ? hit->object->root().component<PersonControl2>() : nullptr;
    crosshuman->set_active(person && person->ishuman);
}

}  // namespace ashfall
