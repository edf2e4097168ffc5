/*
 * Prepares the player when the scene starts and holds the small HUD, camera and sound helpers that
 * the rest of the class calls. on_create settles the cameras; on_start then finds the scene's
 * parts, places the player, picks the weapon, resets the HUD and reports the equipment. It does
 * not begin play, which is left to startgame. The allow_ flags set here and in
 * strip_for_bonus_round decide what the HUD may offer later.
 */
#include "weapon/controller/weapon_controller.h"

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "mission/cameras/kill_cameras.h"
#include "mission/controller/scene_controller.h"
#include "mission/effects/reward_popup.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text.h"
#include "services/metrics.h"
#include "weapon/controller/finger_manager.h"
#include "weapon/controller/player_spawn.h"
#include "weapon/hud/power_up_button.h"

namespace ashfall {
namespace {

constexpr float cutscene_music_delay = 14;

// Fills the metrics record and sends it last. Stability and zoom are passed through their score
// functions, while power and capacity go in as they are. It runs at the end of on_start, after any
// default weapons have been loaded.
void record_equipment() {
    metricas().played_arma_primaria_usada = weapons_manager().id_arma_primaria;
    metricas().played_arma_secundaria_usada = weapons_manager().id_arma_secundaria;
    metricas().played_potencia_arma_primaria = weapons_manager().selected_actual_power;
    metricas().played_estabilidad_arma_primaria =
        static_cast<float>(stability_score(weapons_manager().selected_actual_stability));
    metricas().played_zoom_arma_primaria = zoom_score(weapons_manager().selected_actual_zoom);
    metricas().played_capacidad_arma_primaria =
        static_cast<float>(weapons_manager().selected_actual_capacity);
    metricas().played_potencia_recomendada = load_mission().mission_recomended_power;
    metricas().played_estabilidad_recomendada = load_mission().mission_recomended_stability;
    metricas().played_zoom_recomendada = load_mission().mission_recomended_zoom;
    metricas().played_capacidad_recomendada = static_cast<float>(load_mission().mission_recomended_capacity);
    metricas().sendInitialMissionToFlurry();
}

}  // namespace

void AutoFireCS::on_create() {
    camaraplayer = object().component<Camera>();
    camaraUI = cameragui->component<Camera>();
    // Zoomed, the black round the scope hides the view outside its square, which is then left undrawn.
    camaraplayer->opening = gui_zoom_mirilla->component<Renderer>();
    // With no spawn point in the template, tracers start at the camera's own object.
    if (!spawnPoint) spawnPoint = object();
}

void AutoFireCS::on_start() {
    mycreatemutantes = find_component<createmutantes>();
    triggersBulletsCams = find_component<TriggerBulletCam>();
    // The finger manager is optional, and it needs this pointer back to pass touches on.
    if ((myfingermanager = find_component<FingerManager>())) myfingermanager->myautofire = this;
    if (weapons_manager().load_if_needed()) log_debug("CARGA ARMAMENTO POR DEFECTO");
    move_sensibilidad =
        SaveLoadData::loadFloat(save_key::aim_sensitivity, cinderwake().move_sensibilidad_default);
    // Raises the multiplier to its minimum and leaves larger values alone: 0.8 with a minimum of 1
    // becomes 1.
    cinderwake().multiplier_cam_size_aditional =
        std::max(cinderwake().multiplier_cam_size_aditional, cinderwake().min_multiplier_cam_size_aditional);

    take_spawn();
    // Settles id_arma_selected before the weapon models are created and fetched.
    choose_weapon();
    createweaponmodels();
    getweaponmodel();
    weapon_offset->set_local_position({0, 0, 0.9f});
    // The first shot has to wait one full fire gap from here.
    time_last_fire = game_time();
    // A new pair between -1 and 1 is drawn every 2 seconds, the first after 1 second.
    every(1, 2, "check_stability", [this] { random_stability = {random_float(-1, 1), random_float(-1, 1)}; });

    show_normal_view();
    show_action_overlay(false);
    for (const Ref<Object>& part : {btn_recargarmanual, muzzleFlashFront, ui_aceptar_powerup})
        part->set_active(false);
    scrollzoombar->set_value(SaveLoadData::loadFloat(save_key::zoom_bar, 1));
    create_panels_zombies_humans();
    hide_mensaje();
    fx_headshot = instantiate(fx_headshot_template)->component<fxAnimation>();
    update_powers_from_secretbox();

    if (cinderwake().MODE_CUTSCENE) {
        // The view stays hidden until something shows it again, as end_cutscene_02 does.
        show_player_view(false);
        after(cutscene_music_delay, "end_cutscene_01", &AutoFireCS::start_music);
    } else {
        start_music();
    }
    record_equipment();
}

void AutoFireCS::on_background(bool in_background) {
    // pause makes its own checks, so going to the background during a fly-in or with a window open
    // adds no panel.
    if (in_background && !cinderwake().MODE_BONUS) pause();
}

bool AutoFireCS::holds_primary() {
    // Compares ids and not slots, so with the same weapon in both this is true for either.
    return weapons_manager().id_arma_selected == weapons_manager().id_arma_primaria;
}

void AutoFireCS::choose_weapon() {
    // A special mission with 3 zombies or more counts as a horde: the player gets the secondary
    // weapon and may not swap. With 2 it does not. A helicopter mission also starts with the
    // secondary but leaves swapping as it was.
    const bool faces_horde =
        load_mission().mission_type == MissionType::special && load_mission().mission_zombies_objetive > 2;
    if (faces_horde) allow_swap_weapon = false;
    const bool takes_secondary = faces_horde || load_mission().helicopter > 0;
    weapons_manager().id_arma_selected =
        takes_secondary ? weapons_manager().id_arma_secundaria : weapons_manager().id_arma_primaria;
}

void AutoFireCS::take_spawn() {
    // spawn() reads both the list and spawnID, so these two lines must come before its first use.
    spawnplayervalues = SpawnPlayerValues::all();
    spawnID = SpawnPlayerValues::index_for_mission();
    correctorZoomSpawnPlayer = spawn().corrector_zoom;

    const Vec3 along = spawn().slides_along_x() ? axis::right : axis::forward;
    // The mission's offset follows the axis the player can slide along: a spawn at x = 10 with an
    // offset of 3 along x gives 13.
    playerPOS = spawn().object().position() + along * load_mission().initialposXoffset;
    player->set_position(playerPOS);
    player->set_euler(load_mission().initialrotation);
    // The aim continues from the rotation just set, so these are read after set_euler.
    pitch = player->euler().x;
    yaw = player->euler().y;
}

const SpawnPlayerValues& AutoFireCS::spawn() const {
    // at() throws if spawnID lies outside the list.
    return *spawnplayervalues.at(spawnID);
}

void AutoFireCS::start_music() {
    const Ref<Object> band = find_object("music");
    // With no music object, or with the music turned off, the music field is not set here.
    if (!band || cinderwake().music_volumen <= 0) return;
    music = band->component<AudioSource>();
    // Starts silent so that the tween can raise it to the chosen volume over 2 seconds.
    music->volume = 0;
    tween_volume_to(*music, cinderwake().music_volumen, {.time = 2, .ease = Ease::linear});
    music->play();
}

void AutoFireCS::play_effect(const SoundClip& clip) {
    // An empty clip is allowed and plays nothing.
    if (clip && cinderwake().effects_volumen > 0)
        disparo_sound->play_once(clip, cinderwake().effects_volumen);
}

void AutoFireCS::update_gui_text() {
    gui_bullets_remain->set_text(
        bullets_limited ? format("{}/-", bullets_remain)
                        : format("{}/{}", bullets_remain, weapons_manager().selected_actual_capacity));
}

void AutoFireCS::activaButtonFire() {
    enable_hud_button(*button_fire_sprite, true);
}

void AutoFireCS::desactivaButtonFire() {
    enable_hud_button(*button_fire_sprite, false, 0.1f);
}

void AutoFireCS::activaButtonZoom() {
    enable_hud_button(*button_zoom_sprite, true);
}

void AutoFireCS::desactivaButtonZoom() {
    enable_hud_button(*button_zoom_sprite, false);
}

void AutoFireCS::show_swap_button() {
    btn_cambiarweapon->set_active(allow_swap_weapon);
}

void AutoFireCS::show_player_view(bool shown) {
    camaraplayer->set_enabled(shown);
    camaraUI->set_enabled(shown);
    cameragui->set_active(shown);
}

void AutoFireCS::show_action_overlay(bool shown) {
    // This object is also the sign that disparar and pause test, so showing the overlay blocks
    // both.
    camara_action_obj->set_active(shown);
    camaraUI_actioncam->set_enabled(shown);
}

void AutoFireCS::strip_for_bonus_round() {
    // The flags go down along with the buttons: otherwise show_swap_button would bring the swap
    // button back.
    allow_radar = allow_swap_weapon = allow_spankys = allow_hollows = allow_dogs = false;
    for (const Ref<Object>& part : {btn_pausa, btn_cambiarweapon, zombies_uipanel_obj})
        part->set_active(false);
}

}  // namespace ashfall
