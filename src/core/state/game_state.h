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
    static void resetgamevalues();

    static void TryToInitCounter() { InitCounter(); }
    static void TryAddTryToLevel() { AddTryToLevel(); }
    static int GetTryCounter() { return _tryCounter; }

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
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
    };
    static inline Values& values = process_wide<Values>();

    static inline auto& version = values.version;
    static inline auto& int_bundle_version = values.int_bundle_version;
    static inline auto& numero_regiones = values.numero_regiones;
    static inline auto& status_game = values.status_game;
    static inline auto& iscompleted = values.iscompleted;
    static inline auto& humanos_alcanzados = values.humanos_alcanzados;
    static inline auto& has_disparado_humano = values.has_disparado_humano;
    static inline auto& zombies_objetivo = values.zombies_objetivo;
    static inline auto& money_objetivo = values.money_objetivo;
    static inline auto& headshots = values.headshots;
    static inline auto& zombies_died = values.zombies_died;
    static inline auto& safehumans = values.safehumans;
    static inline auto& disparos = values.disparos;
    static inline auto& total = values.total;
    static inline auto& secretbox_dinero_conseguido = values.secretbox_dinero_conseguido;
    static inline auto& ultimo_zombie = values.ultimo_zombie;
    static inline auto& ultimo_humanodisparado = values.ultimo_humanodisparado;
    static inline auto& spankys_usados = values.spankys_usados;
    static inline auto& hollowbullets_usados = values.hollowbullets_usados;
    static inline auto& dogs_usados = values.dogs_usados;
    static inline auto& radarcells_usados = values.radarcells_usados;
    static inline auto& es_arma_cedida = values.es_arma_cedida;
    static inline auto& id_arma_cedida = values.id_arma_cedida;
    static inline auto& CriticalHit = values.CriticalHit;
    static inline auto& lastCriticalHit = values.lastCriticalHit;
    static inline auto& MaxlastCriticalHit = values.MaxlastCriticalHit;
    static inline auto& multiplier_bullet_hollow = values.multiplier_bullet_hollow;
    static inline auto& TimeScaleGame = values.TimeScaleGame;
    static inline auto& not_recomended_requeriments_weapon = values.not_recomended_requeriments_weapon;
    static inline auto& _tryCounter = values._tryCounter;
    static inline auto& MODE_EXTREME = values.MODE_EXTREME;
    static inline auto& MODE_EXTREMEv2 = values.MODE_EXTREMEv2;
    static inline auto& show_MODE_EXTREME = values.show_MODE_EXTREME;
    static inline auto& MODE_LEVEL_EDITOR = values.MODE_LEVEL_EDITOR;
    static inline auto& MODE_LEVEL_TEST = values.MODE_LEVEL_TEST;
    static inline auto& MODE_LEVEL_LOADFROMRESOURCES = values.MODE_LEVEL_LOADFROMRESOURCES;
    static inline auto& MODE_DEVELOPER = values.MODE_DEVELOPER;
    static inline auto& MODE_TRAILER = values.MODE_TRAILER;
    static inline auto& MODE_SCENEPREVIEW = values.MODE_SCENEPREVIEW;
    static inline auto& MODE_BONUS = values.MODE_BONUS;
    static inline auto& MODE_LEVEL_LOCAL_EDITOR = values.MODE_LEVEL_LOCAL_EDITOR;
    static inline auto& MODE_TEST_LOCALMISSION = values.MODE_TEST_LOCALMISSION;
    static inline auto& MODE_CUTSCENE = values.MODE_CUTSCENE;
    static inline auto& MODE_MULTIPLAYER = values.MODE_MULTIPLAYER;
    static inline auto& MODE_MULTIPLAYER_ISZOMBIE = values.MODE_MULTIPLAYER_ISZOMBIE;
    static inline auto& region_multiplayer = values.region_multiplayer;
    static inline auto& counter_playbeZombie = values.counter_playbeZombie;
    static inline auto& SCENEPREVIEW = values.SCENEPREVIEW;
    static inline auto& TestScene = values.TestScene;
    static inline auto& downloadFromURL = values.downloadFromURL;
    static inline auto& URLLevel = values.URLLevel;
    static inline auto& is_ui_window_opened = values.is_ui_window_opened;
    static inline auto& open_ui_options = values.open_ui_options;
    static inline auto& press_android_button = values.press_android_button;
    static inline auto& tutorial_status = values.tutorial_status;
    static inline auto& show_note_unlocked = values.show_note_unlocked;
    static inline auto& notes_values_check = values.notes_values_check;
    static inline auto& shop_show_id_weapon = values.shop_show_id_weapon;
    static inline auto& shop_show_best_weapon = values.shop_show_best_weapon;
    static inline auto& lastTipNumber = values.lastTipNumber;
    static inline auto& ultima_pantalla_visitada = values.ultima_pantalla_visitada;
    static inline auto& hasupdateeweapon = values.hasupdateeweapon;
    static inline auto& nivel_id_completado = values.nivel_id_completado;
    static inline auto& partidasjugadas = values.partidasjugadas;
    static inline auto& firstrun = values.firstrun;
    static inline auto& zombie_permitted_inRoom = values.zombie_permitted_inRoom;
    static inline auto& resolucion = values.resolucion;
    static inline auto& show_shadows = values.show_shadows;
    static inline auto& show_GLOW_EFFECTS = values.show_GLOW_EFFECTS;
    static inline auto& show_SpecialEffectsFX = values.show_SpecialEffectsFX;
    static inline auto& show_HIGH_EFFECTS = values.show_HIGH_EFFECTS;
    static inline auto& show_bloodfx = values.show_bloodfx;
    static inline auto& show_everyplay = values.show_everyplay;
    static inline auto& maxFramesPerSecond = values.maxFramesPerSecond;
    static inline auto& force60fps = values.force60fps;
    static inline auto& music_volumen = values.music_volumen;
    static inline auto& effects_volumen = values.effects_volumen;
    static inline auto& iszoom = values.iszoom;
    static inline auto& default_cam_size = values.default_cam_size;
    static inline auto& multiplier_cam_size_aditional = values.multiplier_cam_size_aditional;
    static inline auto& min_multiplier_cam_size_aditional = values.min_multiplier_cam_size_aditional;
    static inline auto& multiplier_cam_size_aditional_forzoom = values.multiplier_cam_size_aditional_forzoom;
    static inline auto& dispersion_arma_min = values.dispersion_arma_min;
    static inline auto& dispersion_arma_max = values.dispersion_arma_max;
    static inline auto& dispersion_disparo_min = values.dispersion_disparo_min;
    static inline auto& dispersion_disparo_max = values.dispersion_disparo_max;
    static inline auto& factor_desptouchconzoom = values.factor_desptouchconzoom;
    static inline auto& factor_desptouchsinzoom = values.factor_desptouchsinzoom;
    static inline auto& move_sensibilidad_default = values.move_sensibilidad_default;
    static inline auto& move_sensibilidad_min = values.move_sensibilidad_min;
    static inline auto& move_sensibilidad_scalon = values.move_sensibilidad_scalon;
    static inline auto& ejes = values.ejes;
    static inline auto& time_desactive_secundary_cams = values.time_desactive_secundary_cams;
    static inline auto& SpeedSlowMotions = values.SpeedSlowMotions;
    static inline auto& stability_max_value = values.stability_max_value;
    static inline auto& zoom_max_value = values.zoom_max_value;
    static inline auto& num_max_status = values.num_max_status;
    static inline auto& factor_damage_objetive = values.factor_damage_objetive;
    static inline auto& multiplicador_potencia_misionessecundarias =
        values.multiplicador_potencia_misionessecundarias;
    static inline auto& time_to_destroy_zombies_fired = values.time_to_destroy_zombies_fired;
    static inline auto& ultimo_id_superzombie = values.ultimo_id_superzombie;
    static inline auto& multiplier_coins = values.multiplier_coins;
    static inline auto& heart_every_minutes = values.heart_every_minutes;
    static inline auto& gold_to_refill = values.gold_to_refill;
    static inline auto& money_for_each_extra = values.money_for_each_extra;
    static inline auto& money_for_headshot = values.money_for_headshot;
    static inline auto& multiplicador_rank = values.multiplicador_rank;
    static inline auto& initial_spankys = values.initial_spankys;
    static inline auto& initial_bullets_hollow = values.initial_bullets_hollow;
    static inline auto& initial_radarcells = values.initial_radarcells;
    static inline auto& tiempo_para_consumibles = values.tiempo_para_consumibles;
    static inline auto& tiempo_para_radar = values.tiempo_para_radar;
    static inline auto& shop_pack_consumibles_count = values.shop_pack_consumibles_count;
    static inline auto& gold_unlock_map2 = values.gold_unlock_map2;
    static inline auto& gold_unlock_map3 = values.gold_unlock_map3;
    static inline auto& gold_unlock_map4 = values.gold_unlock_map4;
    static inline auto& gold_unlock_map5 = values.gold_unlock_map5;
    static inline auto& action_dog_time = values.action_dog_time;
    static inline auto& action_dog_time_buttonactive = values.action_dog_time_buttonactive;
    static inline auto& multiplier_secretbox = values.multiplier_secretbox;
    static inline auto& secretbox_master_types_series = values.secretbox_master_types_series;
    static inline auto& secretbox_money_values = values.secretbox_money_values;
    static inline auto& secretbox_max_other = values.secretbox_max_other;
    static inline auto& show_daily_reward = values.show_daily_reward;
    static inline auto& new_daily_reward_shown = values.new_daily_reward_shown;
    static inline auto& daily_reward_type = values.daily_reward_type;
    static inline auto& daily_reward_value = values.daily_reward_value;
    static inline auto& hour_daily = values.hour_daily;
    static inline auto& minutes_daily = values.minutes_daily;
    static inline auto& actualday = values.actualday;
    static inline auto& dayslogged = values.dayslogged;
    static inline auto& secondsNextDaily = values.secondsNextDaily;
    static inline auto& partidas_multiplo_daily_weapons = values.partidas_multiplo_daily_weapons;
    static inline auto& istimefrominternet = values.istimefrominternet;
    static inline auto& last_timestamp_internet = values.last_timestamp_internet;
    static inline auto& tempHeartsControltimeleft = values.tempHeartsControltimeleft;
    static inline auto& contadorsegundosjugados = values.contadorsegundosjugados;
    static inline auto& OneDogEverySeconds = values.OneDogEverySeconds;
    static inline auto& RequestOneDogEverySeconds = values.RequestOneDogEverySeconds;
    static inline auto& GetOneDogEverySeconds = values.GetOneDogEverySeconds;
    static inline auto& max_dogs_received_facebook_each_time = values.max_dogs_received_facebook_each_time;
    static inline auto& max_friends_rewards = values.max_friends_rewards;
    static inline auto& gold_for_login_facebook = values.gold_for_login_facebook;
    static inline auto& dogs_for_login_facebook = values.dogs_for_login_facebook;
    static inline auto& money_for_each_fb_friend = values.money_for_each_fb_friend;
    static inline auto& googleplay_try_connection = values.googleplay_try_connection;
    static inline auto& ALLOW_NOTIFICATIONS = values.ALLOW_NOTIFICATIONS;
    static inline auto& allow_temp_notifications = values.allow_temp_notifications;
    static inline auto& notif_upgrade_weapon = values.notif_upgrade_weapon;
    static inline auto& notif_upgrade_mejoraarmaname = values.notif_upgrade_mejoraarmaname;
    static inline auto& notif_upgrade_mejoraname = values.notif_upgrade_mejoraname;
    static inline auto& notif_id = values.notif_id;
    static inline auto& PUSH_active = values.PUSH_active;
    static inline auto& PUSH_GIFT = values.PUSH_GIFT;
    static inline auto& push_message_description = values.push_message_description;
    static inline auto& push_message_id = values.push_message_id;
    static inline auto& push_message_opened = values.push_message_opened;
    static inline auto& sendGA = values.sendGA;
    static inline auto& firebaseStarted = values.firebaseStarted;
    static inline auto& FirebaseABTest = values.FirebaseABTest;
    static inline auto& REGISTRY_METRICAS_LOCALLY = values.REGISTRY_METRICAS_LOCALLY;
    static inline auto& ALLOW_LOGGER = values.ALLOW_LOGGER;
    static inline auto& show_admob = values.show_admob;
    static inline auto& mission_map_to_show_admob = values.mission_map_to_show_admob;
    static inline auto& frecuencia_show_admob = values.frecuencia_show_admob;
    static inline auto& SAVEDATA_ENCRYPTED = values.SAVEDATA_ENCRYPTED;
    static inline auto& doBackup = values.doBackup;
    static inline auto& FirstLoadFromAssetBundle = values.FirstLoadFromAssetBundle;
    static inline auto& AshfallAssetBundleURL = values.AshfallAssetBundleURL;
    static inline auto& AshfallAssetBundleVersion = values.AshfallAssetBundleVersion;
    static inline auto& ALLOW_M16GIFT = values.ALLOW_M16GIFT;

    /// Whether the be-a-zombie round is on.
    static bool playing_as_zombie() { return MODE_MULTIPLAYER && MODE_MULTIPLAYER_ISZOMBIE; }
    /// Whether the extreme mode governs a region's missions.
    static bool extreme_in(int region) { return region == final_region ? MODE_EXTREMEv2 : MODE_EXTREME; }

private:
    static void InitCounter() { _tryCounter = 0; }
    static void AddTryToLevel() { ++_tryCounter; }
};

}  // namespace ashfall
