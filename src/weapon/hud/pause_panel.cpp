/*
 * Freezes the mission when the panel starts, and either puts everything back or leaves for another
 * scene. on_start() keeps the former status in oldstatus, silences sound through hold_mission()
 * and slows time; start2() then copies the zombie count and stops time altogether. reanudar()
 * undoes these steps, while menuprincipal() resets the shared state and picks the next scene from
 * the mode flags.
 */
#include "weapon/hud/pause_panel.h"

#include "core/missions/goal_text.h"
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "mission/vehicles/helicopter.h"
#include "platform/animation/tween.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "services/metrics.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

void record_abandoned_mission() {
    metricas().played_mission_completada = MissionOutcome::abandoned;
    // The end time has to be stored first, as the time used is taken from it: a start at 40 and an
    // end at 100 give 60.
    metricas().played_tiempo_final = game_time();
    metricas().played_tiempousado = metricas().played_tiempo_final - metricas().played_tiempo_inicial;
    metricas().add_datos_to_file();
}

}  // namespace

void ControlPause::describe(Schema& schema) {
    schema.field("mission_description", &ControlPause::mission_description);
    schema.field("zombieslefttext", &ControlPause::zombieslefttext);
    schema.field("posref", &ControlPause::posref);
    schema.message("reanudar", &ControlPause::reanudar);
    schema.message("menuprincipal", &ControlPause::menuprincipal);
}

void ControlPause::on_start() {
    myautofire = find_component<AutoFireCS>();
    myhelicopter = find_component<HelicopterController>();
    // With the volume at 0 the source is left empty, so hold_mission(false) does not start music
    // that the player has turned off.
    if (const Ref<Object> band = find_object("music"); band && cinderwake().music_volumen > 0)
        music = band->component<AudioSource>();
    oldstatus = std::exchange(cinderwake().status_game, GameStatus::suspended);
    hold_mission(true);

    const int left = myautofire->zombies_left();
    zombieslefttext->set_text(load_language().counted("zombies left", left));
    mission_description->set_text(
        goal_text(load_mission().mission_zombies_objetive, load_mission().human_died_permitted));

    // A running tween could leave the panel at an odd size, and start2() would copy it like that.
    stop_tweens(*myautofire->zombies_uipanel_obj);
    myautofire->zombies_uipanel_obj->set_local_scale(Vec3(1));
    // Time is just slowed here; start2() stops it once the copy is made.
    set_time_scale(0.1f);
    after(0.01f, "start2", &ControlPause::start2);
}

void ControlPause::start2() {
    duplicate(*myautofire->zombies_uipanel_obj, posref)->set_local_position({});
    set_time_scale(0);
}

void ControlPause::hold_mission(bool held) {
    cinderwake().is_ui_window_opened = held;
    myautofire->camaraUI->set_enabled(!held);
    if (music) held ? music->pause() : music->play();
    if (myhelicopter) held ? myhelicopter->pause_audio() : myhelicopter->start_audio();
}

void ControlPause::reanudar() {
    // A start2() still waiting would set the time scale to 0 after play has resumed.
    cancel("start2");
    hold_mission(false);
    set_time_scale(cinderwake().TimeScaleGame);
    // A bite may have ended the mission in the moment before time stood still.
    if (cinderwake().status_game == GameStatus::suspended) cinderwake().status_game = oldstatus;
    object().destroy();
}

void ControlPause::menuprincipal() {
    cancel("start2");
    // Undoes the pause's time scale, which would otherwise still be 0 as the next scene loads.
    set_time_scale(1);
    cinderwake().status_game = GameStatus::setting_up;
    cinderwake().is_ui_window_opened = cinderwake().MODE_BONUS = cinderwake().MODE_CUTSCENE = false;

    // Each flag is cleared as it is read, and a test of a player's level goes before a test from
    // the editor. Neither test is recorded as an abandoned mission.
    if (std::exchange(cinderwake().MODE_TEST_LOCALMISSION, false)) {
        load_scene("ServerMaps");
    } else if (std::exchange(cinderwake().MODE_LEVEL_TEST, false)) {
        cinderwake().MODE_LEVEL_EDITOR = true;
        load_scene(load_mission().scenename);
    } else {
        load_scene("main");
        record_abandoned_mission();
    }
}

}  // namespace ashfall
