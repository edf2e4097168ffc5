#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class AICar;
class Camera;
class ClipPlayer;
class CriticalHitUI;
class FingerManager;
class HelicopterController;
class PersonControl2;
class PowerUpButton;
class RadarControl;
class ScrollBar;
class SpawnPlayerValues;
class Sprite;
class Text;
class TriggerBulletCam;
class createmutantes;
class fxAnimation;
struct PowerUpRules;
struct Shot;

enum class PowerUp { none, slow_motion, hollow_bullets, dog, missiles, radar };

/// The player: the weapon in hand, the HUD and the course of the mission from its start to its end.
/// It sits on the player's camera. Each group of operations has the source file that its heading names.
class AutoFireCS : public Component {
public:
    static void describe(Schema& schema);

    // weapon_controller.cpp
    const SpawnPlayerValues& spawn() const;
    void update_gui_text();
    void activaButtonFire();
    void desactivaButtonFire();
    void activaButtonZoom();
    void desactivaButtonZoom();
    /// Takes the pause, the swap, the power-ups and the zombie count off the HUD.
    void strip_for_bonus_round();
    /// The player's camera and the HUD together.
    void show_player_view(bool shown);
    /// Looking through a telescopic sight.
    bool is_scoped() const { return gui_zoom_mirilla->is_active_self(); }

    // aim.cpp
    void StartMoveLeft() { start_sliding(-1); }
    void StartMoveRight() { start_sliding(1); }
    void StopMove();
    float playerPOS_x() const { return playerPOS.x; }
    /// How far one pixel of a drag turns the view right now: degrees of yaw, then of pitch.
    Vec2 degrees_per_pixel() const;

    // zoom.cpp
    /// Zooms in or out.
    Routine cambiazoom();
    void scroll_zoom();
    void quitarzoomya();

    // shot.cpp
    void start_dispara();
    void stop_dispara();
    void disparar();
    /// The missile that was fired has done its damage.
    void blast_decided() { missile_in_flight = false; }

    // reload.cpp
    void recarga_manual();
    void action_recarga();
    void swap_weapon();

    // start_of_play.cpp
    void startgame();
    void desactivaButtonsTutorial();
    void ReactivaButtonsTutorial();
    void end_cutscene_02() { show_player_view(true); }
    /// Ends a kill camera, or skips the fly-in.
    void desactiveBulletCam();
    void pause();

    // end_of_mission.cpp
    /// Every way of ending a mission leads here. Only the first call counts.
    void final(bool iscompleted);
    void humano_atacado();
    void add_zombie_panels_zombies();
    void alerta_panel_zombies();
    void activarCamMordido(Vec3 position);
    void mensaje(std::string_view texto);
    int zombies_left() const;

    // power_ups.cpp
    void activate_spanky();
    void activate_bullet_hollow();
    void activate_dog_helper();
    void activate_radar();
    void activate_more_missiles();
    /// The dialogs' answers.
    void activate_powerup();
    void no_activate_powerup();
    void comprar_una_mas();
    void add_dogs_from_fb();
    /// Reads the stocks from the save store again.
    void update_powers_from_secretbox();
    void update_extrapowers();
    /// Lets a power-up's button be pressed, or dims it.
    void enable_button(PowerUp power_up, bool enabled);
    void desactivar_radar_from_radar();

    Signal<> OnEndGame;

    // The view.
    Ref<Object> player;  ///< The rig that is moved and turned.
    Ref<Camera> camaraplayer;
    float multiplicador_cam_rect = 1;  ///< One more factor of the zoom bar's field of view.
    Ref<Camera> camaraUI;
    Ref<Object> weapon_models;
    Vec2 drag;  ///< Pixels of aim gathered since the last frame.
    float move_sensibilidad = 1.25f;
    bool freezeMovingOnPlay = false;  ///< Holds the aim, and nothing else.
    Vec3 look_position;               ///< What lies under the crosshair.
    LayerMask HitLayers;

    // The weapon.
    int bullets_remain = 0;
    bool isfiring = false;  ///< Also set by whatever wants to keep shots from starting.
    bool is_reloading = false;
    bool is_scroll_zooming = false;  ///< The zoom is changing, or a finger is on its bar.
    bool allow_swap_weapon = true;

    // The mission.
    bool endgame = false;  ///< Its outcome is decided, though it may not be over yet.
    bool isbulletcam_active = false;
    int humans_convert_to_zombie = 0;
    Vec3 lastzombiemordiendo_pos;
    bool login_to_fb_opened = false;

    // The HUD.
    Ref<Object> btn_fire, btn_zoom, btn_recargarmanual, btn_cambiarweapon, btn_panelbalas, btn_pausa;
    Ref<Object> btn_move_left, btn_move_right;
    Ref<Object> zombies_uipanel_obj, humans_uipanel_obj;
    Ref<Object> camara_action_obj;  ///< Shown in place of the HUD during the fly-in and the kill cameras.
    Ref<Object> ui_aceptar_powerup, ui_comprar_mas;
    Ref<ScrollBar> scrollzoombar;
    Ref<PowerUpButton> spanky_btn, bullets_btn, dog_btn, radar_btn;

    // The power-ups: in stock, allowed, running.
    int spankys = 0, balas_especiales = 0, dogs = 0, radarcells = 0;
    bool allow_spankys = true, allow_hollows = true, allow_dogs = true, allow_radar = true;
    bool bool_spankys = false, bool_balasespeciales = false, bool_dogs = false, bool_radar = false;
    bool open_question_powerups = true;

private:
    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_background(bool in_background) override;

    // fields.cpp
    static void describe_hud(Schema& schema);
    static void describe_effects(Schema& schema);
    static void describe_messages(Schema& schema);

    // weapon_controller.cpp
    static bool holds_primary();
    void choose_weapon();
    void take_spawn();
    void start_music();
    void play_effect(const SoundClip& clip);
    void show_swap_button();
    void show_action_overlay(bool shown);

    // weapon_in_hand.cpp
    void createweaponmodels();
    void getweaponmodel();
    const Ref<Object>& model_in_hand() const;
    void set_clip_speeds();
    void play_idle_pose();
    /// Plays a pair of clips if the weapon has its own, which is how a model says what kind it is.
    bool play_clips(std::string_view on_weapon, std::string_view on_hands);
    bool queue_clips(std::string_view on_weapon, std::string_view on_hands);
    void create_misil();

    // aim.cpp
    void read_raw_touches();
    void moveCam();
    void sway();
    void start_sliding(int direction);
    void detectar_look_position();

    // zoom.cpp
    bool can_change_zoom() const;
    void show_zoomed_view();
    void show_normal_view();

    // shot.cpp
    Routine dispara();
    bool can_fire() const;
    void kick(Shot& shot);
    Vec3 muzzle_scatter(const Shot& shot) const;
    void start_recoil();
    Routine launch_missile(Shot shot);
    void draw_tracer(const Shot& shot);
    Routine count_bullet();

    // hit.cpp
    /// The winning shot waits in here for its bullet to arrive.
    Routine strike_person(Shot& shot);
    /// Returns whether the hit kills a zombie.
    bool judge_hit(Shot& shot) const;
    void count_kill(const Shot& shot);
    /// Returns the seconds of the bullet's flight.
    float start_bullet_camera(Shot& shot);
    void try_kill_camera(const PersonControl2& zombie);
    void show_headshot(const PersonControl2& zombie, float scale);
    void wound(const Shot& shot);

    // impact.cpp
    void leave_mark(const Shot& shot);
    void bullethole(Object& struck, Vec3 point, Quat rotation);
    void hit_box(Object& box, Vec3 point);

    // reload.cpp
    void store_missiles() const;
    void recarga_animation_out();
    void recarga_animation_in();
    void next_action_recarga();
    Routine play_after(float seconds, SoundClip clip, int times = 1);
    void show_btn_cambiarweapon();

    // start_of_play.cpp
    void startgame2();
    void startgame3();
    void startgame4();
    void startgame5();
    void check_tutorial();

    // end_of_mission.cpp
    void create_panels_zombies_humans();
    void silence_scene(bool iscompleted);
    void creamenufinal();
    void activa_cam_muerte(Vec3 bite);
    void hide_mensaje();

    // power_ups.cpp
    void ask_to_use(PowerUp power_up);
    void open_comprar_mas();
    /// Spends a charge, unless there is none or one is running.
    bool spend(PowerUp power_up);
    void start_countdown(const PowerUpRules& rules);
    void expire(const PowerUpRules& rules);

    // power_up_effects.cpp
    void set_slow_motion(bool on);
    void set_hollow_bullets(bool on);
    void createDog();
    Routine post_activate_radar();
    Routine desactivar_radar();
    void clear_hud_for_radar(bool cleared);
    void hold_radar(bool held);

    // From the template.
    Ref<Object> weapon_offset, cameragui, spawnPoint, spawnMisilPoint, muzzleFlashFront, crosshuman,
        fx_freeze;
    Ref<ClipPlayer> weapon_zoomINOUT;
    Ref<Camera> camaraUI_actioncam, CamMordido;
    Ref<Object> CamMordido_obj, CamMordido_triangle;
    Ref<Object> gui_zoom_mirilla;  // The scope.
    Ref<Sprite> gui_mirilla;       // The plain crosshair.
    Ref<Object> zoom_panel;        // Holds the zoom bar and its read-out.
    Ref<Object> button_fire_sprite, button_zoom_sprite;
    Ref<Text> gui_bullets_remain, scroolzoomtext, zombies_uipanel_counter, humans_uipanel_counter, ui_sms;
    Ref<Text> aceptar_powerup_text, ui_comprar_mas_title, ui_comprar_mas_gold_value,
        ui_comprar_mas_money_value;
    Ref<Object> ui_comprar_mas_gold_icon, ui_comprar_mas_money_icon;
    Ref<CriticalHitUI> criticalhitUI;
    Template bulletwithCamprefab, bulletSecundariawithCamprefab, MisilwithCamprefab, explosionFX;
    Template bloodsplatter, fx_headshot_template, panel_pause_template;
    std::vector<Template> concretesplatter, glassplatter;
    Ref<AudioSource> disparo_sound;
    SoundClip disparo_clip, disparo_ametralladora_clip, disparo_rpg_clip, crossbow_clip;
    SoundClip cartridge_clip, cartridge_clip_out, pestillo_clip, cambia_zoom_sound, radar_soundclip;
    SoundClip clip_final_ok, clip_final_failed;

    // Found in the scene.
    Ref<createmutantes> mycreatemutantes;
    Ref<FingerManager> myfingermanager;
    Ref<TriggerBulletCam> triggersBulletsCams;
    Ref<HelicopterController> helicopter_controller;
    Ref<AICar> car_controller;
    Ref<AudioSource> music;
    Ref<Camera> camcuerda;  // Flies in at the start.
    Ref<Camera> activeBulletCamera;
    std::vector<Ref<SpawnPlayerValues>> spawnplayervalues;
    int spawnID = 0;

    float pitch = 0;
    float yaw = 0;
    Vec3 playerPOS;
    Vec3 player_dispersion_disparo;  // The recoil.
    Vec2 sintarget;                  // The sway, in degrees.
    Vec2 random_stability;
    int t = 0;  // Frames of sway.
    int player_move_leftright = 0;
    float correctorZoomSpawnPlayer = 1;

    Ref<Object> weapon_object, weapon_object_secundaria, weapon_object_radar, misil_created;
    Ref<ClipPlayer> rifle_animation, hand_animator;
    Ref<RadarControl> myradarcontrol;
    Ref<fxAnimation> fx_headshot;
    int bullets_remain_primaria = 0;  // Of the weapon that is put away. 0 stands for a full magazine.
    int bullets_remain_secundaria = 0;
    float time_last_fire = 0;
    bool bullets_limited = false;
    bool isholdfirebutton = false;
    bool isdispersion = false;
    bool isCutter = false;
    bool allow_golpe_critico = false;
    bool zoom_after_recarga = false;
    bool missile_in_flight = false;

    bool CamCuerda_activada = false;
    bool camaramuertefinal_activada = false;
    PowerUp pre_select_powerup = PowerUp::none;
};

}  // namespace ashfall
