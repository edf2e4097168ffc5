/*
 * Chooses which gift windows to open from the preferences, the save store and the shared state in
 * cinderwake(). Two schemes count consecutive days with a Streak, each under its own pair of keys;
 * the others lead to a single daily window. A timed gift exists as an end stamp in the
 * preferences, and its entry goes once the stamp has passed. DoDailyRewardLogic clears rewardShown
 * while DoAppoxeeRewardLogic only raises it, so the daily logic must run first if the flag is to
 * cover both.
 */
#include "economy/gifts/rewards.h"

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/time/local_time.h"
#include "economy/gifts/owed_prizes.h"
#include "economy/gifts/push_gift.h"
#include "frontend/tutorial/walkthrough.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr std::string_view progress_that_starts_streaks = "116";
constexpr std::string_view progress_that_forces_a_gift = "117";
constexpr int last_explorer_gift_day = 5;
constexpr int welcome_gift_day = 3;
constexpr int bonus_round_head_start = 6 * 3600;

/// Days played in a row, as the first and the last of them.
struct Streak {
    std::string_view first_key;
    std::string_view last_key;

    /// True when it begins now.
    bool begin_if_due() const {
        // The presence of last_key marks the streak as begun, so a pair of keys begins once. Both
        // days start at 0, and count_today measures from there.
        if (progress_key() != progress_that_starts_streaks || preferences().has(last_key)) return false;
        preferences().set_int(last_key, 0);
        preferences().set_int(first_key, 0);
        return true;
    }

    /// True when today makes it a day longer. A missed day starts it over.
    bool count_today() const {
        // With first at 1 and last at 4, day 5 has a gap of 1: last becomes 5 and dayslogged 4.
        // Day 7 would have a gap of 3: both become 7 and dayslogged 0. A second visit on the same
        // day changes neither entry.
        const int gap = cinderwake().actualday - preferences().get_int(last_key);
        if (gap > 0) preferences().set_int(last_key, cinderwake().actualday);
        if (gap > 1) preferences().set_int(first_key, cinderwake().actualday);
        cinderwake().dayslogged = cinderwake().actualday - preferences().get_int(first_key);
        return gap == 1;
    }

    void log(std::string_view prefix) const {
        log_debug(
            "{}HOY ES EL DIA: {} Y EL PRIMER DIA QUE ME LOGUEE ES: {}   DIAS LOGUEADO CONSECUTIVAMENTE: {}",
            prefix, cinderwake().actualday, preferences().get_int(first_key), cinderwake().dayslogged);
    }
};

void count_days_without_a_window() {
    const Streak streak{"firstdaylogged", "nlastdaylogged"};
    // Later visits leave the stamp of the bonus round alone.
    if (streak.begin_if_due())
        preferences().set_int(preference_key::last_bonus_round,
                              ConvertTime::now_stamp() - bonus_round_head_start);
    streak.log("0 ");
    streak.count_today();
    streak.log("1 ");
}

bool owns(int weapon) {
    return SaveLoadData::loadInt(save_key::weapon_unlocked(weapon)) == 1;
}

/// Whether a timed gift has time left. If not, its entry goes.
bool still_runs(std::string_view end_key, std::string_view name) {
    const int now = ConvertTime::now_stamp();
    const int end = preferences().get_int(end_key);
    log_debug("APPOXEE {} REWARD.  DATENOW:{}   //    INSTALL APPOXEE:{}  dif:{}", name, now, end, end - now);
    // An end equal to now still counts as running. Without its entry the gift fails the callers'
    // has() check next time, so its expiry is handled once.
    if (end < now) preferences().remove(end_key);
    return end >= now;
}

}  // namespace

void Rewards::DoExplorerRewardLogic() {
    if (preferences().get_int("newRewardExplorer") != 1) return;
    const Streak streak{"firstdayloggedv2", "nlastdayloggedv2"};
    const bool has_begun = streak.begin_if_due();
    // Counted in a statement of its own, because a short-circuited test would skip the count on
    // the visit that begins the streak.
    const bool has_grown = streak.count_today();
    if ((has_begun || has_grown) && cinderwake().dayslogged <= last_explorer_gift_day)
        instantiate("Prefabs/ui_ticketsdailyExplorer");
    streak.log("");
}

void Rewards::DoDailyRewardLogic(bool giftOpened) {
    rewardShown = false;
    if (preferences().get_int("newRewardExplorer") != 0) return;
    if (preferences().get_int(preference_key::bonus_round_scheme) == 1) return count_days_without_a_window();

    const bool has_five_days = preferences().get_int("nuevoRewards") == 1;
    // The order matters: an opened gift lowers the flag even when the progress has just raised it.
    if (has_five_days && progress_key() == progress_that_forces_a_gift) cinderwake().show_daily_reward = true;
    if (giftOpened) cinderwake().show_daily_reward = false;
    if (!cinderwake().show_daily_reward) return;
    if (has_five_days) {
        // show_daily_reward stays raised after the window opens, so this second flag prevents a
        // repeat. Owning just one of the two weapons does not hold the window back.
        if (cinderwake().new_daily_reward_shown ||
            (owns(WeaponId::loyalty_gift) && owns(WeaponId::missile_launcher)))
            return;
        cinderwake().new_daily_reward_shown = true;
    }
    instantiate(has_five_days ? "Prefabs/ui_ticketsdaily5days" : "Prefabs/ui_dailyreward")
        ->set_name("DAILY REWARD");
    rewardShown = true;
}

void Rewards::DoAppoxeeRewardLogic() {
    // Reset before the checks, so doubled coins stop at the first call after their end.
    cinderwake().multiplier_coins = 1;
    cinderwake().multiplier_secretbox = 1;
    // Reading the flag also lowers it, so one push opens one window.
    if (std::exchange(cinderwake().PUSH_active, false)) {
        instantiate("Prefabs/ui_appoxee_reward");
        rewardShown = true;
    }
    if (!preferences().has(double_coins_end_key) || !still_runs(double_coins_end_key, "DOUBLE")) return;
    instantiate("Prefabs/ui_appoxee_doblerewardui");
    cinderwake().multiplier_coins = 2;
}

void Gifts::UnlockM16WelcomeGift() {
    // Rewritten at each call, so it is true only when this call gives the weapon.
    giftOpened =
        cinderwake().ALLOW_M16GIFT && !owns(WeaponId::welcome_gift) &&
        SaveLoadData::loadInt(save_key::last_unlocked_mission(1, MissionType::campaign)) >= welcome_gift_day;
    if (!giftOpened) return;
    give_secondary_weapon(WeaponId::welcome_gift);
    instantiate("Prefabs/ui_welcomeGift");
}

void Gifts::UnlockFireStorm() {
    if (!preferences().has(firestorm_end_key)) return;
    // The entry is already gone here, so the weapon is taken back once.
    if (!still_runs(firestorm_end_key, "FIRESTORM")) return take_back_firestorm();
    instantiate("Prefabs/ui_appoxee_firestormgif");
}

}  // namespace ashfall
