/*
 * Ends a mission and keeps the counters that lead up to it. Bitten humans come in through
 * `humano_atacado`, which calls `final(false)` once the allowance is used up; a won mission calls
 * `final(true)`. `final` acts once, quiets the scene, stores the outcome in the shared game state
 * and leaves `creamenufinal` to read it there after a delay. The rest shows panels, messages and
 * the cameras for a bite.
 */
#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "mission/cameras/fade.h"
#include "mission/cameras/kill_cameras.h"
#include "mission/controller/scene_controller.h"
#include "mission/effects/emergency_sounds.h"
#include "mission/vehicles/driven_car.h"
#include "mission/vehicles/helicopter.h"
#include "platform/render/camera.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

// The allowance minus the humans already bitten: with 3 permitted and 1 bitten, 2 are left.
int humans_left() {
    return load_mission().human_died_permitted - cinderwake().humanos_alcanzados;
}

void pulse(Object& panel, float seconds, Repeat repeat = Repeat::once) {
    tween_scale_from(panel, {1.2f, 1.2f, 1}, {.time = seconds, .ease = Ease::linear, .repeat = repeat});
}

}  // namespace

int AutoFireCS::zombies_left() const {
    // Humans who turned add to the target. A target of 5 with 1 turned and 2 objectives killed
    // leaves 1 + 5 - 2 = 4.
    return humans_convert_to_zombie + load_mission().mission_zombies_objetive - cinderwake().zombies_objetivo;
}

void AutoFireCS::final(bool iscompleted) {
    // Several paths can end the same mission; the first one decides the outcome and later calls
    // change nothing.
    if (cinderwake().status_game == GameStatus::over) return;
    // Emitted before the status changes, so a listener called during the signal still sees the
    // earlier status.
    OnEndGame.emit();
    cinderwake().status_game = GameStatus::over;
    silence_scene(iscompleted);

    fx_freeze->set_active(false);
    show_normal_view();
    gui_mirilla->set_enabled(false);
    weapon_models->set_active(false);
    SaveLoadData::saveFloat(save_key::zoom_bar, scrollzoombar->value());
    // Bonus mode leaves here, after the zoom setting is saved but before the outcome is stored, so
    // no results screen is scheduled.
    if (cinderwake().MODE_BONUS) return;

    cameragui->set_active(false);
    mycreatemutantes->findejuego();
    cinderwake().safehumans = humans_left();
    cinderwake().iscompleted = iscompleted;
    after(1.1f, "creamenufinal", &AutoFireCS::creamenufinal);
}

void AutoFireCS::silence_scene(bool iscompleted) {
    if (const auto sirens = find_component<sounds_emergency>()) sirens->muting();
    if (helicopter_controller) helicopter_controller->stop_helicopter();
    if (car_controller) car_controller->stop_car();
    if (!music) return;

    tween_volume_to(*music, 0, {.time = 2, .ease = Ease::linear});
    // The closing clip is chosen now but put in half a second later, after the fade of the old
    // music has begun. Looping is switched off so that it plays once.
    after(0.5f, iscompleted ? "sonido_final_win" : "sonido_final_failed", [this, iscompleted] {
        music->set_clip(iscompleted ? clip_final_ok : clip_final_failed);
        music->loop = false;
        tween_volume_to(*music, 1.5f * cinderwake().music_volumen, {.time = 1, .ease = Ease::linear});
        music->play();
    });
}

void AutoFireCS::creamenufinal() {
    if (const Ref<Object> results = instantiate("Prefabs/UIFinalGame")) results->set_name("UIFinalGame");
    if (cinderwake().iscompleted && !cinderwake().MODE_LEVEL_TEST) load_mission().unlock_next_mission();
}

void AutoFireCS::humano_atacado() {
    if (endgame || cinderwake().MODE_CUTSCENE) return;
    mensaje(load_language().gettext("HUMAN ATTACKED!!"));
    // The cap at the allowance keeps `humans_left` from dropping below zero.
    cinderwake().humanos_alcanzados =
        std::min(cinderwake().humanos_alcanzados + 1, load_mission().human_died_permitted);
    humans_uipanel_counter->set_number(humans_left());
    pulse(*humans_uipanel_obj, 0.5f);
    if (humans_left() > 0) return;

    // The order matters: `final` restores the normal view at once, while the death camera takes
    // over half a second later and so has the last word.
    activa_cam_muerte(lastzombiemordiendo_pos);
    final(false);
    endgame = true;
}

void AutoFireCS::activa_cam_muerte(Vec3 bite) {
    if (!triggersBulletsCams) return log_debug("this map has no death camera");
    camaramuertefinal_activada = true;

    Object& camera = triggersBulletsCams->camref_whenzombiemuerde->object();
    // The camera starts just ahead of the player with the same rotation, then turns to the bite
    // from 0.5 to 1.5 seconds, rises away from 1.5 to 5.5 and tilts down from 2.5 to 4.5. The two
    // turning tweens do not overlap.
    camera.set_position(player->position() + player->forward() * 2.0f);
    camera.set_rotation(player->rotation());
    tween_look_at(camera, bite, {.time = 1, .delay = 0.5f, .ease = Ease::linear});
    tween_move_to(camera, bite + Vec3(2, 5, -5), {.time = 4, .delay = 1.5f, .ease = Ease::out_cubic});
    tween_rotate_to(camera, from_euler({45, 0, 0}), {.time = 2, .delay = 2.5f, .ease = Ease::out_back});

    fade::play(fade::dip);
    // The cameras are swapped during the fade, at the moment the turn toward the bite begins.
    after(0.5f, "activa_cam_muerte_step2", [this] {
        weapon_models->set_active(false);
        camaraplayer->set_enabled(false);
        triggersBulletsCams->camref_whenzombiemuerde->set_enabled(true);
    });
}

void AutoFireCS::activarCamMordido(Vec3 position) {
    const auto show = [this](bool shown) {
        CamMordido->set_enabled(shown);
        CamMordido_triangle->set_active(shown);
    };
    // It keeps the angle that the template gives it, however the player has turned.
    const Quat angle = CamMordido_obj->local_rotation();
    // The angle has to be read before this: it is local to the old parent, and is applied again
    // once the camera has none.
    CamMordido_obj->set_parent({});
    CamMordido_obj->set_rotation(angle);
    CamMordido_obj->set_position(position);
    show(true);
    // The timer holds its own copy of `show`, since the local one is gone by the time it fires.
    after(12, "desactivarCamMordido", [show] { show(false); });
}

void AutoFireCS::create_panels_zombies_humans() {
    // With an allowance of 1 the first bite already ends the mission, so there is nothing to count
    // down and the panel stays hidden.
    humans_uipanel_obj->set_active(load_mission().human_died_permitted >= 2);
    humans_uipanel_counter->set_number(humans_left());
    zombies_uipanel_counter->set_number(load_mission().mission_zombies_objetive);
}

void AutoFireCS::add_zombie_panels_zombies() {
    if (cinderwake().MODE_CUTSCENE) return;
    ++humans_convert_to_zombie;
    alerta_panel_zombies();
}

void AutoFireCS::alerta_panel_zombies() {
    zombies_uipanel_counter->set_number(zombies_left());
    // The last zombie makes the panel pulse back and forth; other counts give a single, slower
    // pulse.
    if (zombies_left() == 1) {
        pulse(*zombies_uipanel_obj, 0.5f, Repeat::ping_pong);
    } else {
        pulse(*zombies_uipanel_obj, 1.5f);
    }
}

void AutoFireCS::mensaje(std::string_view texto) {
    ui_sms->set_enabled(true);
    ui_sms->set_text(texto);
    after(3, "hide_mensaje", &AutoFireCS::hide_mensaje);
}

void AutoFireCS::hide_mensaje() {
    ui_sms->set_enabled(false);
    ui_sms->set_text("");
}

}  // namespace ashfall
