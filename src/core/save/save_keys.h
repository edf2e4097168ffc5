#pragma once

#include <string>
#include <string_view>

#include "core/state/constants.h"

/// Keys of the save store (SaveLoadData) that more than one part of the game uses.
namespace ashfall::save_key {

inline constexpr std::string_view money = "money";
inline constexpr std::string_view gold = "gold";
inline constexpr std::string_view rank = "rank";

inline constexpr std::string_view slow_motion = "spankys";
inline constexpr std::string_view hollow_bullets = "bullets_hollow";
inline constexpr std::string_view radar_cells = "radarcells";
inline constexpr std::string_view missiles = "missiles";
inline constexpr std::string_view dogs = "dogs_received";

inline constexpr std::string_view selected_weapon = "id_arma_selected";
inline constexpr std::string_view primary_weapon = "id_arma_primaria";
inline constexpr std::string_view secondary_weapon = "id_arma_secundaria";
/// 1 when the top weapon is the player's own, and so stays after a loan of it.
inline constexpr std::string_view owns_top_primary = "poseiaarma24";
std::string weapon_unlocked(int weapon);
std::string weapon_level(int weapon, WeaponStat stat);
/// The level that a running upgrade leads to, and the stamp at which it ends.
std::string upgrade_target(int weapon, WeaponStat stat);
std::string upgrade_end(int weapon, WeaponStat stat);
/// The word for a stat inside a key.
std::string_view stat_name(WeaponStat stat);

inline constexpr std::string_view zombies_killed = "zombies_killed";
inline constexpr std::string_view missile_kills = "zombies_killed_bymissiles";
inline constexpr std::string_view headshots = "zombies_headshots";
inline constexpr std::string_view secret_boxes_opened = "secret_box_opened";

inline constexpr std::string_view aim_sensitivity = "move_sensibilidad";
inline constexpr std::string_view zoom_bar = "last_scrollzoom";
inline constexpr std::string_view tutorial_status = "tutorial_status";
inline constexpr std::string_view last_reward_day = "lastday_reward";

inline constexpr std::string_view extreme_mode = "mode_extreme";  ///< 1, or 2 for the second extreme mode.
inline constexpr std::string_view last_selected_region = "last_map_selected";
inline constexpr std::string_view last_unlocked_region = "last_map_unblocked";
inline constexpr std::string_view last_unlocked_type = "last_type_mission_unblocked";
inline constexpr std::string_view last_unlocked_number = "last_mission_number_unblocked";
inline constexpr std::string_view type_to_announce = "new_type_unblocked";
inline constexpr std::string_view region_to_announce = "new_region_unblocked";
std::string region_unlocked(int region);
/// The last unlocked mission of one of a region's four types; 0 while the type is closed.
std::string last_unlocked_mission(int region, int type);
std::string last_selected_type(int region);
std::string daily_mission_ready(int region);
std::string daily_mission_time(int region);
std::string missions_finished(int region);
/// What that count was when the daily mission was last started.
std::string missions_finished_at_daily(int region);

}  // namespace ashfall::save_key

/// Keys that are kept in the preferences in their own type, not as the save store's text.
namespace ashfall::preference_key {

inline constexpr std::string_view language = "language";
inline constexpr std::string_view install_date = "install_date";
inline constexpr std::string_view game_starts = "sesiones";
inline constexpr std::string_view mission_starts = "clics";
inline constexpr std::string_view seconds_played = "timeplayed";
inline constexpr std::string_view hearts = "actual_hearts";
inline constexpr std::string_view gift_hearts = "heartGift";  ///< Units above the maximum.
inline constexpr std::string_view aim_direction = "axis";
inline constexpr std::string_view high_effects = "fov_effect";
inline constexpr std::string_view load_bundles = "loadAssetBundle";
inline constexpr std::string_view bundle_version = "AssetBundleVersion";
inline constexpr std::string_view zombie_round_enabled = "eventoBeZombie";
inline constexpr std::string_view last_zombie_round = "lasteventoBeZombie";
inline constexpr std::string_view bonus_round_scheme = "newnewRewards";
inline constexpr std::string_view last_bonus_round = "lastgencoins";
std::string explorer_available(int explorer);
/// Completed rounds of a region's special missions.
std::string special_laps(int region);

}  // namespace ashfall::preference_key

namespace ashfall {

/// A currency or a count, of either kind of key: a stored amount below zero, which only a damaged or
/// edited save holds, is read as zero.
bool is_amount(std::string_view key);

}  // namespace ashfall
