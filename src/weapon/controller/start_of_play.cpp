/*
 * Leads from the loaded mission to the moment the player takes over, with a camera fly-in where
 * the scene has one. The steps startgame to startgame5 call or schedule one another, and a step
 * that lacks what it needs jumps ahead, but every path ends in startgame5, which shows the weapon
 * and wakes the zombies. CamCuerda_activada marks a fly-in in progress, and desactiveBulletCam
 * reads it to tell skipping the fly-in from closing a kill camera. The tutorial's button locks and
 * the pause are here too.
 */
#include <map>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "frontend/tutorial/walkthrough.h"
#include "mission/cameras/fade.h"
#include "mission/controller/scene_controller.h"
#include "mission/vehicles/driven_car.h"
#include "mission/vehicles/helicopter.h"
#include "platform/animation/path_animator.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/touch_area.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

/// The lesson of each mission that has one, by its region, type and number.
const std::map<std::string, int> lessons{{"111", 1}, {"112", 22}, {"113", 3}, {"114", 2}, {"115", 8},
                                         {"116", 5}, {"117", 7},  {"118", 6}, {"141", 4}};
constexpr float first_lesson_sway = 6;

}  // namespace

void AutoFireCS::startgame() {
    cinderwake().TryAddTryToLevel();
    // car_controller is looked up just for missions with a car path, so it can be null.
    if (load_mission().CarPathId > 0 && (car_controller = find_component<AICar>())) {
        car_controller->start_audio();
        car_controller->start_car_game();
    }
    // The fly-in ends in a fade, so a scene without the fade object goes straight to play.
    const bool flies_in = (spawnID != 0 || load_mission().helicopter > 0) && find_object(fade::object_name);
    if (!flies_in) return startgame5();
    weapon_models->set_active(false);
    after(0.1f, "startgame2", &AutoFireCS::startgame2);
}

void AutoFireCS::startgame2() {
    const Ref<Object> rope = find_object("PathSpawnsCameras/CameraCuerda");
    if (!rope) return startgame5();
    camcuerda = rope->component<Camera>();
    camcuerda->set_enabled(CamCuerda_activada = true);
    show_player_view(false);
    // While the overlay is active, disparar and pause both refuse to act.
    show_action_overlay(true);

    const bool by_air = load_mission().helicopter > 0;
    if (by_air && (helicopter_controller = find_component<HelicopterController>()))
        helicopter_controller->start_audio();

    // A helicopter mission looks for PathCameraHelicopter; otherwise spawn 2 looks for
    // PathCamera2.
    const Ref<Object> way = find_object(
        format("PathSpawnsCameras/PathCamera{}", by_air ? "Helicopter" : std::to_string(spawnID)));
    const Ref<PathAnimator> path = way ? way->component<PathAnimator>() : nullptr;
    // The cameras have been switched by now, so this goes to startgame4, which switches them back,
    // and not to startgame5.
    if (!path) return startgame4();
    path->play();
    // The fade begins shortly before the path ends: on a 5 s path it starts at 4.7 s, and the
    // player's view returns at 5.2 s.
    after(path->duration - 0.3f, "startgame3", &AutoFireCS::startgame3);
}

void AutoFireCS::startgame3() {
    fade::play(fade::dip);
    after(0.5f, "startgame4", &AutoFireCS::startgame4);
}

void AutoFireCS::startgame4() {
    camcuerda->set_enabled(CamCuerda_activada = false);
    show_player_view(true);
    show_action_overlay(false);
    startgame5();
}

void AutoFireCS::startgame5() {
    check_tutorial();
    weapon_models->set_active(true);
    mycreatemutantes->activarZombies();
    every(1, 0.1f, "detectar_look_position", &AutoFireCS::detectar_look_position);
    if (helicopter_controller) helicopter_controller->start_helicopter_game();
}

void AutoFireCS::check_tutorial() {
    // The three values are joined into one key: region 1, type 4, number 1 gives "141", which is
    // lesson 4. A mission without an entry has no tutorial.
    const auto lesson = lessons.find(format("{}{}{}", load_mission().mission_map, load_mission().mission_type,
                                            load_mission().number_mission));
    if (lesson == lessons.end()) return;
    if (lesson->first == "111") weapons_manager().selected_actual_stability = first_lesson_sway;

    const Ref<Object> tutorial = create_tutorial_overlay();
    if (!tutorial) return;
    weapon_models->set_active(true);
    // can_fire and pause both require this status.
    cinderwake().status_game = GameStatus::playing;
    tutorial->send("ActivarTutorialGame", lesson->second);
}

void AutoFireCS::desactivaButtonsTutorial() {
    desactivaButtonZoom();
    desactivaButtonFire();
    btn_recargarmanual->set_active(false);
    btn_cambiarweapon->component_in_children<TouchArea>()->set_enabled(false);
    // Borrowed as a lock: can_fire refuses while it is set, whatever the button looks like.
    isfiring = true;
}

void AutoFireCS::ReactivaButtonsTutorial() {
    activaButtonFire();
    activaButtonZoom();
    btn_recargarmanual->set_active(true);
    isfiring = false;
}

void AutoFireCS::desactiveBulletCam() {
    log_debug("desactiveBulletCam");
    if (CamCuerda_activada) {
        if (is_scheduled("startgame4")) return;  // The fade has begun already.
        // Without this the timer would start the fade a second time after the skip.
        cancel("startgame3");
        return startgame3();
    }

    cancel("desactiveBulletCam");
    isbulletcam_active = false;
    mycreatemutantes->UnfreezeAllanimations();
    mycreatemutantes->UNfreeze_rain();
    set_time_scale(cinderwake().TimeScaleGame);
    show_action_overlay(false);
    if (activeBulletCamera) activeBulletCamera->set_enabled(false);
    // A bite can end the mission while a kill is being shown.
    if (cinderwake().status_game != GameStatus::over) return show_player_view(true);
    // Once the mission is over the HUD stays hidden, and the player's camera comes back unless the
    // final death camera is on.
    camaraplayer->set_enabled(!camaramuertefinal_activada);
}

void AutoFireCS::pause() {
    const bool is_busy =
        camara_action_obj->is_active() || endgame || cinderwake().is_ui_window_opened || login_to_fb_opened;
    // The name given to the panel below is what this search finds, so a second call opens no
    // second panel.
    if (is_busy || cinderwake().status_game != GameStatus::playing || find_object("pause")) return;
    instantiate(panel_pause_template)->set_name("pause");
    // on_start reads this value back to set the zoom bar.
    SaveLoadData::saveFloat(save_key::zoom_bar, scrollzoombar->value());
}

}  // namespace ashfall
