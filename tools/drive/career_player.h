#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/save/save_keys.h"

namespace ashfall {

class HeartsControl;
class MissionControl;
class Session;

/// The parts of `career`: a player who goes through the screens step by step. career.cpp has the round
/// of steps, the missions and what the save says; career_select.cpp chooses a mission at mission select;
/// career_outfit.cpp buys and upgrades what it asks for.
namespace career_detail {

constexpr double seconds_between_steps = 0.5;

constexpr std::array stats{WeaponStat::power, WeaponStat::stability, WeaponStat::zoom, WeaponStat::capacity};

int money();
int gold();
int level_of(int weapon, WeaponStat stat);
/// The level that the mission loaded asks of the weapon carried.
int level_needed(WeaponStat stat);
/// The price of the step up from `level` for the weapon carried.
int upgrade_price(WeaponStat stat, int level);
bool is_mission_scene();

/// A mission of the region shown, as mission select offers it.
struct Option {
    int type = 0;
    int number = 0;
    float power = 0;         ///< What it asks for.
    int unmet = 0;           ///< Recommendations that the weapon carried falls short of.
    bool fixable = false;    ///< The weapon or the upgrades that it needs can be paid for now.
    bool mandatory = false;  ///< It cannot be started while a recommendation is unmet.
};

/// The mission under way, to be reported once its results have been seen.
struct Played {
    int region = 0;
    int type = 0;
    int number = 0;
    bool won = false;
};

/// A player's progress through the screens: each step looks at the screen shown and does one thing there.
class Career {
public:
    Career(Session& session, int most_missions) : session_(session), most_missions_(most_missions) {}

    void run();

private:
    // career.cpp
    bool is_finished() const;
    std::string describe_place() const;
    std::string describe_stuck() const;
    void step();
    static bool tap_text_if_possible(std::string_view words);
    /// Closes what covers the screen, taking what it gives. False when nothing does.
    bool answer_window();
    void in_mission();
    void report();
    void at_main_menu();
    void move_clock(double seconds);

    // career_select.cpp
    MissionControl& screen() const;
    int region_shown() const;
    bool is_open(int region) const;
    /// The first open region whose days or superzombie days are still to be won, else the last open one.
    int region_to_play() const;
    bool is_done(int type) const;
    /// The types that are worth playing in the region shown: the special missions' first round only, unless
    /// nothing else is left.
    std::vector<int> open_types(bool grinding) const;
    static std::string_view card_of(int type);
    bool select(int type);
    /// What it costs to bring the weapon carried up to what the mission loaded asks for; none when money
    /// cannot do it.
    static std::optional<int> upgrades_cost();
    Option look_at(int type);
    std::vector<Option> look_at_types(bool grinding);
    static int unlock_price(int region);
    void at_mission_select();
    void fix_equipment();
    void start_mission();
    void wait_for_energy(const HeartsControl& energy);
    /// Past a region whose missions are done, with gold enough to open the next one.
    void open_region();

    // career_outfit.cpp
    void at_shop();
    void at_upgrades();
    void wait_for_upgrade(WeaponStat stat);

    Session& session_;
    int most_missions_;
    int played_ = 0;
    int won_ = 0;
    double clock_moved_ = 0;
    std::optional<Played> pending_;
    float power_ = 0;
    int weapon_ = 0;
    /// The weapon that mission select sent the player to buy or upgrade.
    std::optional<int> errand_;
    int wants_region_ = 0;
    std::optional<WeaponStat> guided_stat_;
    /// The mission that the player last went to the shop or the upgrades for, by region, type and number.
    std::tuple<int, int, int> fixed_;
    /// The mission last lost, by region, type and number.
    std::tuple<int, int, int> lost_;
    /// The mission about to be played falls short of what it asks, is a superzombie's or was just lost.
    bool hard_ = false;
    /// The steps of this visit to the upgrades, by level and stat, that have been asked for once already.
    std::set<std::size_t> upgrades_tried_;
    std::string screen_;
    int steps_on_screen_ = 0;
    int steps_since_mission_ = 0;
};

}  // namespace career_detail
}  // namespace ashfall
