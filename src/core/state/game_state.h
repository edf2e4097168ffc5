#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/constants.h"

namespace ashfall {

/// The state that every part of the game shares for as long as the process runs: the mission being played,
/// the mode flags, the settings and the tuning. It is never saved whole; a screen that wants a value kept
/// copies it to the save store and back.
struct Cinderwake {
    /// Clears what one mission counts. The modes, the settings and the critical-hit countdown carry over.
    static void resetgamevalues();

    static void TryToInitCounter() { InitCounter(); }
    static void TryAddTryToLevel() { AddTryToLevel(); }
    static int GetTryCounter() { return _tryCounter; }

    // The build.
    static inline std::string version = "3.0.64";
    static inline int int_bundle_version = 121;
    static inline int numero_regiones = 5;

    // The mission being played.
    static inline GameStatus status_game = GameStatus::none;
    static inline bool iscompleted = false;
    static inline int humanos_alcanzados = 0;  ///< Humans bitten.
    static inline bool has_disparado_humano = false;
    static inline int zombies_objetivo = 0;  ///< Objective zombies killed.
    static inline int money_objetivo = 0;
    static inline int headshots = 0;
    static inline int zombies_died = 0;
    static inline int safehumans = 0;
    static inline int disparos = 0;
    static inline int total = 0;
    static inline int secretbox_dinero_conseguido = 0;
    static inline std::string ultimo_zombie;  ///< The last one to enter the player's detection volume.
    static inline std::string ultimo_humanodisparado;
    static inline int spankys_usados = 0;
    static inline int hollowbullets_usados = 0;
    static inline int dogs_usados = 0;
    static inline int radarcells_usados = 0;
    static inline bool es_arma_cedida = false;
    static inline int id_arma_cedida = 0;
    static inline bool CriticalHit = false;
    static inline int lastCriticalHit = 20;  ///< Decisive shots left until a critical hit is forced.
    static inline int MaxlastCriticalHit = 20;
    static inline float multiplier_bullet_hollow = 1;
    static inline float TimeScaleGame = 1;  ///< The time scale to restore after a slowed or paused moment.
    /// Recommendations that the equipped weapon misses.
    static inline int not_recomended_requeriments_weapon = 0;
    static inline int _tryCounter = 0;  ///< Tries since mission select last started.

    // Modes. The screen that starts one sets its flag before loading the mission scene.
    static inline bool MODE_EXTREME = false;       ///< Governs every region but the last.
    static inline bool MODE_EXTREMEv2 = false;     ///< Governs the last region.
    static inline bool show_MODE_EXTREME = false;  ///< The main menu has yet to announce it.
    static inline bool MODE_LEVEL_EDITOR = false;  ///< The developers' editor.
    static inline bool MODE_LEVEL_TEST = false;    ///< Test play from the developers' editor.
    static inline bool MODE_LEVEL_LOADFROMRESOURCES = true;
    static inline bool MODE_DEVELOPER = false;
    static inline bool MODE_TRAILER = false;
    static inline bool MODE_SCENEPREVIEW = false;
    static inline bool MODE_BONUS = false;
    static inline bool MODE_LEVEL_LOCAL_EDITOR = false;  ///< The players' editor.
    static inline bool MODE_TEST_LOCALMISSION = false;   ///< A player-made level.
    static inline bool MODE_CUTSCENE = false;
    static inline bool MODE_MULTIPLAYER = false;  ///< With the next flag, the be-a-zombie round.
    static inline bool MODE_MULTIPLAYER_ISZOMBIE = false;
    static inline int region_multiplayer = 1;
    static inline int counter_playbeZombie = 0;
    static inline int SCENEPREVIEW = 0;  ///< The region previewed.
    static inline std::string TestScene;
    static inline bool downloadFromURL = false;
    static inline std::string URLLevel;

    // Screens, and what one hands to the next.
    /// A modal box is open: whatever is behind it must not react.
    static inline bool is_ui_window_opened = false;
    static inline bool open_ui_options = false;
    static inline bool press_android_button = false;
    static inline int tutorial_status = tutorial_finished;
    static inline int show_note_unlocked = 0;
    static inline std::array<int, 16> notes_values_check{};
    static inline int shop_show_id_weapon = 0;
    static inline bool shop_show_best_weapon = false;
    static inline int lastTipNumber = 19;  ///< Exclusive.
    static inline std::string ultima_pantalla_visitada;
    /// Mission select keeps its type after a visit to the upgrade screen.
    static inline bool hasupdateeweapon = false;
    /// Stands for the next mission once the last of a type is won.
    static inline int nivel_id_completado = 99;
    static inline int partidasjugadas = 0;
    static inline bool firstrun = false;
    static inline int zombie_permitted_inRoom = 0;  ///< The superzombie that the gallery opens on.

    // Graphics and sound.
    static inline calidad resolucion = calidad::full;
    static inline bool show_shadows = true;
    static inline bool show_GLOW_EFFECTS = false;
    static inline bool show_SpecialEffectsFX = true;
    static inline bool show_HIGH_EFFECTS = true;
    static inline bool show_bloodfx = true;
    static inline bool show_everyplay = false;
    static inline int maxFramesPerSecond = 30;
    static inline bool force60fps = false;
    static inline float music_volumen = 0.125f;
    static inline float effects_volumen = 0.75f;

    // Aim and camera.
    static inline bool iszoom = false;
    static inline float default_cam_size = 30;  ///< The field of view, before the factors below.
    static inline float multiplier_cam_size_aditional = 0.7f;
    static inline float min_multiplier_cam_size_aditional = 0.7f;
    static inline float multiplier_cam_size_aditional_forzoom = 0.75f;
    static inline float dispersion_arma_min = -0.5f;
    static inline float dispersion_arma_max = 0.5f;
    static inline float dispersion_disparo_min = -0.6f;
    static inline float dispersion_disparo_max = 0.6f;
    static inline float factor_desptouchconzoom = 2;
    static inline float factor_desptouchsinzoom = 4;
    static inline float move_sensibilidad_default = 3.5f;
    static inline float move_sensibilidad_min = 2;
    static inline float move_sensibilidad_scalon = 0.5f;
    static inline int ejes = 1;  ///< -1 inverts the aim.
    static inline float time_desactive_secundary_cams = 2.5f;
    static inline float SpeedSlowMotions = 0.125f;

    // Weapons and combat.
    static inline float stability_max_value = 50;  ///< The sway that scores no stability.
    static inline float zoom_max_value = 24;       ///< The zoom value that scores no zoom.
    static inline int num_max_status = 4;          ///< Upgrade levels of each stat.
    static inline float factor_damage_objetive = 1;
    static inline float multiplicador_potencia_misionessecundarias = 2;
    static inline float time_to_destroy_zombies_fired = 20;
    static inline int ultimo_id_superzombie = 38;

    // Rewards, prices and timers.
    static inline int multiplier_coins = 1;
    static inline int heart_every_minutes = 10;
    static inline int gold_to_refill = 10;
    static inline int money_for_each_extra = 10;  ///< For each zombie killed and each human kept safe.
    static inline int money_for_headshot = 30;
    static inline float multiplicador_rank = 0.7f;
    static inline int initial_spankys = 3;
    static inline int initial_bullets_hollow = 3;
    static inline int initial_radarcells = 4;
    static inline float tiempo_para_consumibles = 20.1f;
    static inline float tiempo_para_radar = 10.1f;
    static inline int shop_pack_consumibles_count = 3;
    static inline int gold_unlock_map2 = 70;
    static inline int gold_unlock_map3 = 150;
    static inline int gold_unlock_map4 = 250;
    static inline int gold_unlock_map5 = 500;
    static inline float action_dog_time = 7;
    static inline float action_dog_time_buttonactive = 30.1f;
    static inline int multiplier_secretbox = 1;
    /// A secret box draws one entry: 0 is money, 1 another prize.
    static inline std::array<int, 20> secretbox_master_types_series{0, 1, 1, 1, 1};
    static inline std::array<int, 15> secretbox_money_values{50,  50,  50,  50,  50,  100,  100, 150,
                                                             150, 150, 250, 250, 500, 1000, 1500};
    static inline std::array<int, 12> secretbox_max_other{1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 5};

    // Days and clocks.
    static inline bool show_daily_reward = false;
    static inline bool new_daily_reward_shown = false;
    /// By login day: 1 money, 2 gold, 3 slow motion, 4 hollow bullets, 5 radar cells, 6 dogs.
    static inline std::array<int, 17> daily_reward_type{2, 2, 5, 3, 4, 6, 2, 1, 5, 4, 1, 1, 5, 1, 1, 1, 1};
    static inline std::array<int, 17> daily_reward_value{10, 10,   5,    3, 3,    5,   5,   2500, 2,
                                                         2,  1500, 1000, 5, 1000, 500, 500, 500};
    static inline int hour_daily = 18;  ///< When the daily reminder is due. The day itself turns at midnight.
    static inline int minutes_daily = 29;
    static inline int actualday = 0;  ///< Counted from the day of installation.
    static inline int dayslogged = 1;
    static inline int secondsNextDaily = 28800;
    static inline int partidas_multiplo_daily_weapons = 7;  ///< Missions to play between two daily missions.
    static inline bool istimefrominternet = false;
    static inline std::int64_t last_timestamp_internet = 0;
    static inline std::int64_t tempHeartsControltimeleft = 0;
    static inline int contadorsegundosjugados = 0;  ///< Seconds played and not yet added to the saved total.

    // Helper dogs and friends.
    static inline int OneDogEverySeconds = 600;
    static inline int RequestOneDogEverySeconds = 600;
    static inline int GetOneDogEverySeconds = 1800;
    static inline int max_dogs_received_facebook_each_time = 3;
    static inline int max_friends_rewards = 15;
    static inline int gold_for_login_facebook = 10;
    static inline int dogs_for_login_facebook = 3;
    static inline int money_for_each_fb_friend = 250;
    static inline bool googleplay_try_connection = false;

    // Notifications and push campaigns. The four lists have one entry for each upgrade under way.
    static inline bool ALLOW_NOTIFICATIONS = true;
    static inline bool allow_temp_notifications = true;
    /// When it completes, in seconds since the game started.
    static inline std::vector<int> notif_upgrade_weapon;
    static inline std::vector<std::string> notif_upgrade_mejoraarmaname;
    static inline std::vector<std::string> notif_upgrade_mejoraname;
    static inline std::vector<std::string> notif_id;
    static inline bool PUSH_active = false;
    static inline std::string PUSH_GIFT;
    static inline std::string push_message_description;
    static inline std::string push_message_id;
    static inline std::string push_message_opened;

    // Switches for ads, analytics, logging and saving.
    static inline bool sendGA = true;
    static inline bool firebaseStarted = false;
    static inline std::string FirebaseABTest;
    static inline bool REGISTRY_METRICAS_LOCALLY = false;
    static inline bool ALLOW_LOGGER = false;
    static inline bool show_admob = true;
    static inline int mission_map_to_show_admob = 5;
    static inline int frecuencia_show_admob = 1;
    static inline bool SAVEDATA_ENCRYPTED = true;
    static inline bool doBackup = false;
    static inline bool FirstLoadFromAssetBundle = false;
    static inline std::string AshfallAssetBundleURL;
    static inline int AshfallAssetBundleVersion = 1;
    static inline bool ALLOW_M16GIFT = false;

    /// Whether the be-a-zombie round is on.
    static bool playing_as_zombie() { return MODE_MULTIPLAYER && MODE_MULTIPLAYER_ISZOMBIE; }
    /// Whether the extreme mode governs a region's missions.
    static bool extreme_in(int region) { return region == final_region ? MODE_EXTREMEv2 : MODE_EXTREME; }

private:
    static void InitCounter() { _tryCounter = 0; }
    static void AddTryToLevel() { ++_tryCounter; }
};

}  // namespace ashfall
