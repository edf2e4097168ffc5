/*
 * Carries out the errand that mission select set: buying and selecting a weapon in the shop, or
 * raising the stats that the mission asks for. Each call makes at most one purchase tap and
 * returns, so the next step sees what came of it. When nothing more can be done, the errand is
 * dropped and the player goes back.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "core/save/save_store.h"
#include "core/weapons/weapon_table.h"
#include "drive/career_player.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "drive/session.h"
#include "platform/base/text.h"

namespace ashfall::career_detail {
namespace {

/// Steps for a screen to come in and show what it has to say.
constexpr int settling_steps = 3;
/// How far the clock is moved at first while an upgrade is under way; it doubles up to an hour.
constexpr double first_clock_step = 60;
constexpr double longest_clock_step = 3600;

// Listed in the order of `stats`, whose index picks the name.
std::string_view bar_of(WeaponStat stat) {
    constexpr std::array bars{"ui_BarPotencia", "ui_BarEstabilidad", "ui_BarZoom", "ui_BarCapacidad"};
    return bars.at(static_cast<std::size_t>(std::ranges::find(stats, stat) - stats.begin()));
}

}  // namespace

// Weapon 0 means that there is no errand. Otherwise the steps go buy, confirm, select; the
// confirmation is tried first because it answers the tap on buy from the step before.
void Career::at_shop() {
    const int weapon = errand_.value_or(0);
    const bool owned = SaveLoadData::loadInt(save_key::weapon_unlocked(weapon)) == 1;
    if (weapon != 0 && !owned && weapons_manager().price[weapon] <= money()) {
        if (tap_if_possible("btn_yes")) return;
        if (tap_if_possible("btn_buy")) return;
    }
    if (weapon != 0 && owned && tap_if_possible("btn_select")) return;
    errand_.reset();
    if (!answer_window()) tap_if_possible("btn_back");
}

void Career::at_upgrades() {
    // A new visit may ask again for upgrades that an earlier one tried.
    if (steps_on_screen_ == 0) upgrades_tried_.clear();
    // Its walkthrough comes in a moment after the screen.
    if (steps_on_screen_ < settling_steps || answer_window()) return;
    for (const WeaponStat stat : stats) {
        if (!shown_objects(format("ui_wait_{}", save_key::stat_name(stat))).empty())
            return wait_for_upgrade(stat);
    }
    for (const WeaponStat stat : stats) {
        const int level = level_of(weapons_manager().id_arma_selected, stat);
        if (!errand_ || level >= level_needed(stat) || upgrade_price(stat, level) > money() ||
            upgrades_tried_.contains(level * stats.size() + static_cast<std::size_t>(stat)))
            continue;
        // Noted before the tap, so an upgrade that does not go through is not asked for endlessly.
        // With four stats, level 2 of the stat with value 1 is kept as 2 * 4 + 1 = 9.
        upgrades_tried_.insert(level * stats.size() + static_cast<std::size_t>(stat));
        if (tap_if_possible(std::string(bar_of(stat)) + "/button_upgrade")) return;
    }
    // Taken and cleared at once, so a walkthrough's upgrade is tried a single time, with or
    // without an errand.
    if (const std::optional<WeaponStat> stat = std::exchange(guided_stat_, std::nullopt)) {
        if (tap_if_possible(std::string(bar_of(*stat)) + "/button_upgrade")) return;
    }
    errand_.reset();
    tap_if_possible("btn_back");
}

// The moves are 60, 120, 240, 480, 960, 1920 and then 3600 seconds each. Short first moves waste
// little on a short upgrade. It also stops once a window has been answered.
void Career::wait_for_upgrade(WeaponStat stat) {
    const std::string waiting = format("ui_wait_{}", save_key::stat_name(stat));
    for (double step = first_clock_step; !shown_objects(waiting).empty() && !answer_window();
         step = std::min(step * 2, longest_clock_step)) {
        move_clock(step);
    }
}

}  // namespace ashfall::career_detail
