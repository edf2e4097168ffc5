#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/constants.h"
#include "platform/base/process_state.h"

namespace ashfall {

/// The state that every part of the game shares for as long as the process runs: the mission being played,
/// the mode flags, the settings and the tuning. It is never saved whole; a screen that wants a value kept
/// copies it to the save store and back.
struct Cinderwake {
    /// Clears what one mission counts. The modes, the settings and the critical-hit countdown carry over.
    void resetgamevalues();

    void TryToInitCounter() { InitCounter(); }
    void TryAddTryToLevel() { AddTryToLevel(); }
    int GetTryCounter() { return _tryCounter; }

    // The build.
    std::string version = "3.0.64";
    int int_bundle_version = 121;
    int numero_regiones = 5;

    // The mission being played.
    GameStatus status_game = GameStatus::none;
    bool iscompleted = false;
    int humanos_alcanzados = 0;  ///< Humans bitten.
    bool has_disparado_humano = false;
    int zombies_objetivo = 0;  ///< Objective zombies killed.
    int money_objetivo = 0;
    int headshots = 0;
    int zombies_died = 0;
    int safehumans = 0;
    int disparos = 0;
    int total = 0;
    int secretbox_dinero_conseguido = 0;
    std::string ultimo_zombie;  ///< The last one to enter the player's detection volume.
    std::string ultimo_humanodisparado;
    int spankys_usados = 0;
    int hollowbullets_usados = 0;
    int dogs_usados = 0;
    int radarcells_usados = 0;
    bool es_arma_cedida = false;
    int id_arma_cedida = 0;
    bool CriticalHit = false;
    int lastCriticalHit = 20;  ///< Decisive shots left until a critical hit is forced.
    int MaxlastCriticalHit = 20;
    float multiplier_bullet_hollow = 1;
    float TimeScaleGame = 1;  ///< The time scale to restore after a slowed or paused moment.
    /// Recommendations that the equipped weapon misses.
    int not_recomended_requeriments_weapon = 0;
    int _tryCounter = 0;  ///< Tries since mission select last started.

    // Modes. The screen that starts one sets its flag before loading the mission scene.
    bool MODE_EXTREME = false;       ///< Governs every region but the last.
    bool MODE_EXTREMEv2 = false;     ///< Governs the last region.
    bool show_MODE_EXTREME = false;  ///< The main menu has yet to announce it.
    bool MODE_LEVEL_EDITOR = false;  ///< The developers' editor.
    bool MODE_LEVEL_TEST = false;    ///< Test play from the developers' editor.
    bool MODE_LEVEL_LOADFROMRESOURCES = true;
    bool MODE_DEVELOPER = false;
    bool MODE_TRAILER = false;
    bool MODE_SCENEPREVIEW = false;
    bool MODE_BONUS = false;
    bool MODE_LEVEL_LOCAL_EDITOR = false;  ///< The players' editor.
    bool MODE_TEST_LOCALMISSION = false;   ///< A player-made level.
    bool MODE_CUTSCENE = false;
    bool MODE_MULTIPLAYER = false;  ///< With the next flag, the be-a-zombie round.
    bool MODE_MULTIPLAYER_ISZOMBIE = false;
    int region_multiplayer = 1;
    int counter_playbeZombie = 0;
    int SCENEPREVIEW = 0;  ///< The region previewed.
    std::string TestScene;
    bool downloadFromURL = false;
    std::string URLLevel;

    // Screens, and what one hands to the next.
    /// A modal box is open: whatever is behind it must not react.
    bool is_ui_window_opened = false;
    bool open_ui_options = false;
    bool press_android_button = false;
    int tutorial_status = tutorial_finished;
    int show_note_unlocked = 0;
    std::array<int, 16> notes_values_check{};
    int shop_show_id_weapon = 0;
    bool shop_show_best_weapon = false;
    int lastTipNumber = 19;  ///< Exclusive.
    std::string ultima_pantalla_visitada;
    /// Mission select keeps its type after a visit to the upgrade screen.
    bool hasupdateeweapon = false;
    /// Stands for the next mission once the last of a type is won.
    int nivel_id_completado = 99;
    int partidasjugadas = 0;
    bool firstrun = false;
    int zombie_permitted_inRoom = 0;  ///< The superzombie that the gallery opens on.

    // Graphics and sound.
    calidad resolucion = calidad::full;
    bool show_shadows = true;
    bool show_GLOW_EFFECTS = false;
    bool show_SpecialEffectsFX = true;
    bool show_HIGH_EFFECTS = true;
    bool show_bloodfx = true;
    bool show_everyplay = false;
    int maxFramesPerSecond = 30;
    bool force60fps = false;
    float music_volumen = 0.125f;
    float effects_volumen = 0.75f;

    // Aim and camera.
    bool iszoom = false;
    float default_cam_size = 30;  ///< The field of view, before the factors below.
    float multiplier_cam_size_aditional = 0.7f;
    float min_multiplier_cam_size_aditional = 0.7f;
    float multiplier_cam_size_aditional_forzoom = 0.75f;
    float dispersion_arma_min = -0.5f;
    float dispersion_arma_max = 0.5f;
    float dispersion_disparo_min = -0.6f;
    float dispersion_disparo_max = 0.6f;
    float factor_desptouchconzoom = 2;
    float factor_desptouchsinzoom = 4;
    float move_sensibilidad_default = 3.5f;
    float move_sensibilidad_min = 2;
    float move_sensibilidad_scalon = 0.5f;
    int ejes = 1;  ///< -1 inverts the aim.
    float time_desactive_secundary_cams = 2.5f;
    float SpeedSlowMotions = 0.125f;

    // Weapons and combat.
    float stability_max_value = 50;  ///< The sway that scores no stability.
    float zoom_max_value = 24;       ///< The zoom value that scores no zoom.
    int num_max_status = 4;          ///< Upgrade levels of each stat.
    float factor_damage_objetive = 1;
    float multiplicador_potencia_misionessecundarias = 2;
    float time_to_destroy_zombies_fired = 20;
    int ultimo_id_superzombie = 38;

    // Rewards, prices and timers.
    int multiplier_coins = 1;
    int heart_every_minutes = 10;
    int gold_to_refill = 10;
    int money_for_each_extra = 10;  ///< For each zombie killed and each human kept safe.
    int money_for_headshot = 30;
    float multiplicador_rank = 0.7f;
    int initial_spankys = 3;
    int initial_bullets_hollow = 3;
    int initial_radarcells = 4;
    float tiempo_para_consumibles = 20.1f;
    float tiempo_para_radar = 10.1f;
    int shop_pack_consumibles_count = 3;
    int gold_unlock_map2 = 70;
    int gold_unlock_map3 = 150;
    int gold_unlock_map4 = 250;
    int gold_unlock_map5 = 500;
    float action_dog_time = 7;
    float action_dog_time_buttonactive = 30.1f;
    int multiplier_secretbox = 1;
    /// A secret box draws one entry: 0 is money, 1 another prize.
    std::array<int, 20> secretbox_master_types_series{0, 1, 1, 1, 1};
    std::array<int, 15> secretbox_money_values{50,  50,  50,  50,  50,  100,  100, 150,
                                               150, 150, 250, 250, 500, 1000, 1500};
    std::array<int, 12> secretbox_max_other{1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 5};

    // Days and clocks.
    bool show_daily_reward = false;
    bool new_daily_reward_shown = false;
    /// By login day: 1 money, 2 gold, 3 slow motion, 4 hollow bullets, 5 radar cells, 6 dogs.
    std::array<int, 17> daily_reward_type{2, 2, 5, 3, 4, 6, 2, 1, 5, 4, 1, 1, 5, 1, 1, 1, 1};
    std::array<int, 17> daily_reward_value{10, 10,   5,    3, 3,    5,   5,   2500, 2,
                                           2,  1500, 1000, 5, 1000, 500, 500, 500};
    int hour_daily = 18;  ///< When the daily reminder is due. The day itself turns at midnight.
    int minutes_daily = 29;
    int actualday = 0;  ///< Counted from the day of installation.
    int dayslogged = 1;
    int secondsNextDaily = 28800;
    int partidas_multiplo_daily_weapons = 7;  ///< Missions to play between two daily missions.
    bool istimefrominternet = false;
    std::int64_t last_timestamp_internet = 0;
    std::int64_t tempHeartsControltimeleft = 0;
    int contadorsegundosjugados = 0;  ///< Seconds played and not yet added to the saved total.

    // Helper dogs and friends.
    int OneDogEverySeconds = 600;
    int RequestOneDogEverySeconds = 600;
    int GetOneDogEverySeconds = 1800;
    int max_dogs_received_facebook_each_time = 3;
    int max_friends_rewards = 15;
    int gold_for_login_facebook = 10;
    int dogs_for_login_facebook = 3;
    int money_for_each_fb_friend = 250;
    bool googleplay_try_connection = false;

    // Notifications and push campaigns. The four lists have one entry for each upgrade under way.
    bool ALLOW_NOTIFICATIONS = true;
    bool allow_temp_notifications = true;
    /// When it completes, in seconds since the game started.
    std::vector<int> notif_upgrade_weapon;
    std::vector<std::string> notif_upgrade_mejoraarmaname;
    std::vector<std::string> notif_upgrade_mejoraname;
    std::vector<std::string> notif_id;
    bool PUSH_active = false;
    std::string PUSH_GIFT;
    std::string push_message_description;
    std::string push_message_id;
    std::string push_message_opened;

    // Switches for ads, analytics, logging and saving.
    bool sendGA = true;
    bool firebaseStarted = false;
    std::string FirebaseABTest;
    bool REGISTRY_METRICAS_LOCALLY = false;
    bool ALLOW_LOGGER = false;
    bool show_admob = true;
    int mission_map_to_show_admob = 5;
    int frecuencia_show_admob = 1;
    bool SAVEDATA_ENCRYPTED = true;
    bool doBackup = false;
    bool FirstLoadFromAssetBundle = false;
    std::string AshfallAssetBundleURL;
    int AshfallAssetBundleVersion = 1;
    bool ALLOW_M16GIFT = false;

    /// Whether the be-a-zombie round is on.
    bool playing_as_zombie() { return MODE_MULTIPLAYER && MODE_MULTIPLAYER_ISZOMBIE; }
    /// Whether the extreme mode governs a region's missions.
    bool extreme_in(int region) { return region == final_region ? MODE_EXTREMEv2 : MODE_EXTREME; }

private:
    void InitCounter() { _tryCounter = 0; }
    void AddTryToLevel() { ++_tryCounter; }
};

/// The process's one `Cinderwake`, made when it is first asked for.
inline Cinderwake& cinderwake() {
    return process_wide<Cinderwake>();
}

}  // namespace ashfall
