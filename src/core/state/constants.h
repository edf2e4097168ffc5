#pragma once

#include <array>
#include <string_view>

// Names for the numbers and words that the game's folders share. Those that come from data files are
// plain ints, because a file can hold a value that has no name here.

namespace ashfall {

/// Where a mission stands: `cinderwake().status_game`.
enum class GameStatus {
    none = 0,
    setting_up = 1,
    playing = 2,
    over = 4,
    suspended = 99,  ///< A modal box or the pause panel is open; closing it restores the earlier status.
};

/// Graphics quality.
enum class calidad { minimal = 0, normal = 1, full = 2 };

/// The scene layers that rules depend on.
struct Layer {
    static constexpr int scenery = 0;  ///< A shot takes it for concrete.
    /// Where a zombie or a human is close enough to touch: each is blind to its own kind.
    static constexpr int zombie_reach = 3;
    static constexpr int human_reach = 4;
    static constexpr int person = 8;  ///< The body zones that a shot hits.
    static constexpr int interface = 10;
    static constexpr int glass = 11;
    static constexpr int concrete = 12;
    static constexpr int person_body = 13;  ///< The colliders that trigger volumes react to.
    static constexpr int alarmed = 14;
    static constexpr int editor_spawn = 16;
    static constexpr int editor_character = 17;
    static constexpr int box = 20;
};

/// `load_mission().mission_type`.
struct MissionType {
    static constexpr int campaign = 1;
    static constexpr int superzombie = 2;
    static constexpr int special = 3;
    static constexpr int daily = 4;  ///< Played with a lent weapon.
    static constexpr int player_made = 5;
};

/// The types that each region has.
inline constexpr std::array official_mission_types{MissionType::campaign, MissionType::superzombie,
                                                   MissionType::special, MissionType::daily};

/// What `load_mission().tipo3_mision_secundaria` makes of a special mission.
struct SpecialMissionKind {
    static constexpr int plain = 0;
    static constexpr int helicopter = 1;
    static constexpr int horde = 2;
    static constexpr int single_target = 3;
};

/// What winning a mission opens: `load_mission().unblock_next_type`.
struct UnlockCode {
    static constexpr int none = 0;
    static constexpr int campaign = MissionType::campaign;
    static constexpr int superzombie = MissionType::superzombie;
    static constexpr int special = MissionType::special;
    static constexpr int daily = MissionType::daily;
    static constexpr int extreme_mode = 99;
    static constexpr int extreme_mode_v2 = 999;
};

/// How a mission ended: `load_mission().last_mission_completado_played`.
struct MissionOutcome {
    static constexpr int completed = 1;
    static constexpr int shot_a_human = 2;
    static constexpr int failed = 3;
    static constexpr int abandoned = 4;
};

/// `load_mission().weather`.
struct Weather {
    static constexpr std::string_view sunny = "sunny";
    static constexpr std::string_view night = "night";
    static constexpr std::string_view rain = "rain";
};

/// `load_mission().person_type_human`. Every kind but the first is a zombie.
struct PersonKind {
    static constexpr int human = 0;
    static constexpr int turning = 1;  ///< Rising after a bite.
    static constexpr int zombie = 2;
    static constexpr int underground = 3;
    static constexpr int lying = 4;
};

/// Bodies above this one are superzombies.
inline constexpr int last_ordinary_body = 20;

/// The region that only the second extreme mode covers.
inline constexpr int final_region = 5;

/// `cinderwake().tutorial_status` once the tutorial is finished or skipped.
inline constexpr int tutorial_finished = 99;

/// `weapons_manager().is_primary`.
struct WeaponKind {
    static constexpr int secondary = 0;
    static constexpr int primary = 1;
    static constexpr int consumable = 2;
};

/// `weapons_manager().tipo_recarga`. A value without a name reloads the whole magazine.
struct ReloadType {
    static constexpr int magazine = 0;
    static constexpr int bullet_by_bullet = 1;
    static constexpr int missile = 3;  ///< Draws on a limited stock.
};

/// `weapons_manager().ismoneyorgold`.
struct Currency {
    static constexpr int money = 0;
    static constexpr int gold = 1;
};

/// The rows of the weapon table that play a part of their own.
struct WeaponId {
    static constexpr int none = -1;
    static constexpr int starter_primary = 0;
    static constexpr int starter_secondary = 1;
    static constexpr int welcome_gift = 2;
    static constexpr int missile_launcher = 5;  ///< Its capacity is the range of its blast.
    static constexpr int story_rifle = 6;       ///< Owning it, or the collector's rifle, wins a story note.
    static constexpr int marksman_rifle = 7;    ///< Suggested in place of the collector's rifle.
    static constexpr int slow_motion = 12;
    static constexpr int hollow_bullets = 13;
    static constexpr int missiles = 14;
    static constexpr int radar_cells = 16;
    static constexpr int collectors_rifle = 18;
    static constexpr int loyalty_gift = 22;
    static constexpr int top_primary = 24;
    static constexpr int cutter = 26;  ///< Every hit is critical.
};

/// What an upgrade improves.
enum class WeaponStat { power, stability, zoom, capacity };

inline constexpr std::array weapon_stats{WeaponStat::power, WeaponStat::stability, WeaponStat::zoom,
                                         WeaponStat::capacity};

}  // namespace ashfall
