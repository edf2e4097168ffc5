/*
 * Chooses what to play at mission select. It turns to the region worth playing, loads each open
 * type in turn to see what it asks for, and picks the easiest that can be met or paid for. Then it
 * either starts that mission or leaves an errand for the shop and the upgrades. Looking at a type
 * changes the mission loaded, so the chosen one is selected again before anything is done with it.
 */
#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "drive/career_player.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "drive/session.h"
#include "economy/energy_bar.h"
#include "frontend/missions/mission_select.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace ashfall::career_detail {
namespace {}  // namespace

// Dereferenced without a check, so this and what relies on it belong to the mission select screen.
MissionControl& Career::screen() const {
    return *find_component<MissionControl>();
}

int Career::region_shown() const {
    return screen().region;
}

// The first region is open whatever the save says.
bool Career::is_open(int region) const {
    return region == 1 || SaveLoadData::loadInt(save_key::region_unlocked(region)) == 1;
}

// Walks up from region 1 and stops at the first that is closed or does not exist. With 1 and 2
// finished and 3 closed it returns 2. Special and daily missions do not hold the player back.
int Career::region_to_play() const {
    int last_open = 1;
    for (int region = 1; load_mission().existeregion(region) && is_open(region); ++region) {
        last_open = region;
        for (const int type : {MissionType::campaign, MissionType::superzombie}) {
            if (SaveLoadData::loadInt(save_key::last_unlocked_mission(region, type)) !=
                cinderwake().nivel_id_completado)
                return region;
        }
    }
    return last_open;
}

// Progress below 1 means that there is no mission of this type to play, which counts as done too.
bool Career::is_done(int type) const {
    const int progress = load_mission().last_unlocked_of_type(type);
    return progress < 1 || progress == cinderwake().nivel_id_completado;
}

// `grinding` lets the special missions in again after their first round, for when nothing else is
// left and gold is still short.
std::vector<int> Career::open_types(bool grinding) const {
    std::vector<int> types;
    const int region = region_shown();
    if (!is_done(MissionType::daily) && SaveLoadData::loadInt(save_key::daily_mission_ready(region)) == 1)
        types.push_back(MissionType::daily);
    for (const int type : {MissionType::campaign, MissionType::superzombie, MissionType::special}) {
        const bool lapped = preferences().get_int(preference_key::special_laps(region)) > 0;
        if (!is_done(type) && (type != MissionType::special || !lapped || grinding)) types.push_back(type);
    }
    return types;
}

// Relies on the types being consecutive from campaign, in the order of these names.
std::string_view Career::card_of(int type) {
    constexpr std::array cards{"btn_campaign", "btn_superzombie", "btn_special", "btn_daily"};
    return cards.at(static_cast<std::size_t>(type - MissionType::campaign));
}

// Skips the tap when the type's current mission is already loaded. The answer comes from the
// mission loaded, not from whether a tap succeeded.
bool Career::select(int type) {
    if (load_mission().mission_type != type ||
        load_mission().number_mission != load_mission().last_unlocked_of_type(type))
        tap_if_possible(card_of(type));
    return load_mission().mission_type == type;
}

// Adds up every step still missing: from level 1 to a needed 3 it is the price at 1 plus the price
// at 2. Stats that are already high enough add nothing.
std::optional<int> Career::upgrades_cost() {
    int cost = 0;
    for (const WeaponStat stat : stats) {
        // Capacity stops one level short of the other stats. A mission that asks for more than the
        // top level cannot be met by upgrading.
        const int most =
            stat == WeaponStat::capacity ? cinderwake().num_max_status - 1 : cinderwake().num_max_status;
        if (level_needed(stat) > most) return std::nullopt;
        for (int level = level_of(weapons_manager().id_arma_selected, stat); level < level_needed(stat);
             ++level)
            cost += upgrade_price(stat, level);
    }
    return cost;
}

// Reads the mission loaded, so `select` has to have succeeded for this type first.
Option Career::look_at(int type) {
    Option option{type, load_mission().last_unlocked_of_type(type), load_mission().mission_recomended_power};
    option.unmet = screen().no_recomended_values;
    option.mandatory = load_mission().mission_recomended_obligatorio == 1;
    // What the shop and the upgrades could do for it has been done.
    if (option.unmet == 0 || fixed_ == std::tuple(region_shown(), type, option.number)) return option;
    // When the button for a better weapon can be tapped, upgrades to the present one are not
    // considered. A weapon sold for gold does not count as fixable, as the shop step pays with
    // money.
    if (can_tap("btn_best_weapon")) {
        const int weapon = load_mission().mission_recomended_weapon;
        option.fixable = weapons_manager().ismoneyorgold[weapon] == Currency::money &&
                         weapons_manager().price[weapon] <= money() &&
                         weapons_manager().CheckRegionAvailability(weapon);
    } else if (const std::optional<int> cost = upgrades_cost()) {
        option.fixable = *cost <= money();
    }
    return option;
}

std::vector<Option> Career::look_at_types(bool grinding) {
    std::vector<Option> options;
    for (const int type : open_types(grinding)) {
        if (select(type)) options.push_back(look_at(type));
    }
    return options;
}

// The prices begin with region 2, so region 3 reads index 1. Clamping keeps other numbers inside
// the array.
int Career::unlock_price(int region) {
    const std::array prices{cinderwake().gold_unlock_map2, cinderwake().gold_unlock_map3,
                            cinderwake().gold_unlock_map4, cinderwake().gold_unlock_map5};
    return prices.at(static_cast<std::size_t>(std::clamp(region, 2, 5) - 2));
}

void Career::at_mission_select() {
    report();
    if (answer_window()) return;
    const int region = region_shown();
    if (!is_open(region)) return open_region();
    const int wanted = region_to_play();
    if (wanted != region) {
        // Turns one page per step; the next step looks again at which region is shown.
        tap(wanted > region ? "header/btn_next" : "header/btn_previous");
        return;
    }

    std::vector<Option> options = look_at_types(false);
    if (options.empty()) {
        // Nothing is paid yet. Turning the page shows the closed region, and the next step hands
        // it to `open_region`, which finds its number in `wants_region_`.
        if (load_mission().existeregion(region + 1) && gold() >= unlock_price(region + 1)) {
            wants_region_ = region + 1;
            tap("header/btn_next");
            return;
        }
        options = look_at_types(true);
    }
    if (options.empty()) throw std::runtime_error(format("region {} has nothing left to play", region));
    // The lent weapon needs nothing; otherwise the easiest that can be met, or be paid for.
    std::ranges::stable_sort(options, [](const Option& a, const Option& b) {
        // False sorts before true, so a daily mission comes first whatever its power; the others
        // follow from the least power to the most.
        return std::pair(a.type != MissionType::daily, a.power) <
               std::pair(b.type != MissionType::daily, b.power);
    });
    const auto playable = [](const Option& option) { return option.unmet == 0 || option.fixable; };
    auto chosen = std::ranges::find_if(options, playable);
    // Short of all that is asked, it tries what can be tried.
    if (chosen == options.end()) chosen = std::ranges::find(options, false, &Option::mandatory);
    // By now neither a playable mission nor one that may be started below its recommendations was
    // found.
    if (chosen == options.end())
        throw std::runtime_error(format("mission {}-{}-{} asks for what cannot be paid for", region,
                                        options.front().type, options.front().number));
    const Option& option = *chosen;
    // Looking at the options left the last one loaded, which need not be the chosen one.
    select(option.type);
    hard_ = option.unmet > 0 || option.type == MissionType::superzombie ||
            lost_ == std::tuple(region, option.type, option.number);
    if (option.unmet > 0 && option.fixable) return fix_equipment();
    start_mission();
}

// Remembers the mission so that `look_at` won't call it fixable again before another has been
// played; otherwise the player could go back and forth without end. The improve button is tried
// only if the one for a weapon cannot be tapped.
void Career::fix_equipment() {
    fixed_ = {region_shown(), load_mission().mission_type, load_mission().number_mission};
    errand_ = load_mission().mission_recomended_weapon;
    tap_if_possible("btn_best_weapon") || tap_if_possible("btn_improve");
}

void Career::start_mission() {
    const Ref<HeartsControl> energy = find_component<HeartsControl>();
    // If no energy display is found, the mission is started without waiting.
    if (energy && energy->actual_hearts < 1) return wait_for_energy(*energy);
    tap("ui_downcenter/button_fire");
    session_.wait(seconds_between_steps);
    tap_if_possible("btn_accept");
    // Waits for the mission's scene, so that the next step goes to `in_mission` rather than
    // tapping here again.
    session_.play_until(is_mission_scene, 10);
}

// Moves the clock by the time of one unit, at least a minute: 5 minutes make 300 seconds. `energy`
// refers to the live component, so its count is read afresh after every move, and the limit on
// rounds ends the loop even if the count never fills.
void Career::wait_for_energy(const HeartsControl& energy) {
    const double period = std::max(cinderwake().heart_every_minutes, 1) * 60.0;
    for (int unit = 0; unit <= HeartsControl::maxHearts && energy.actual_hearts < HeartsControl::maxHearts;
         ++unit) {
        move_clock(period);
    }
}

// Unlocks only the region that `at_mission_select` found the gold for. In any other closed region,
// or when the button cannot be tapped, it forgets the wish and turns back a page.
void Career::open_region() {
    const int region = region_shown();
    if (wants_region_ == region && tap_if_possible("btn_unlock")) return;
    wants_region_ = 0;
    tap("header/btn_previous");
}

}  // namespace ashfall::career_detail
