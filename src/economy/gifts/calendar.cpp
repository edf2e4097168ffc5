/*
 * Fills two windows when they start. The daily reward looks up today's entry and the following
 * ones in the tables held by cinderwake(), shows an icon and an amount for each slot, and records
 * today's prize as owed; getReward pays it as the window closes. The other window marks one step
 * of a strip for the days played in a row and pays nothing. Both share the flag
 * is_ui_window_opened, set on opening and cleared on closing.
 */
#include "economy/gifts/calendar.h"

#include <algorithm>

#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "economy/gifts/owed_prizes.h"
#include "platform/base/text.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "services/metrics.h"

namespace ashfall {
namespace {

constexpr int money_gradient = 0;
constexpr int picked_out_gradient = 7;
constexpr int reached_step_gradient = 4;
constexpr float reached_step_scale = 5;

/// The last entry of the table stands for all later days.
int entry_for(int day) {
    // With a table of seven entries, day 3 gives 3, day 9 gives 6 and a negative day gives 0.
    return std::clamp(day, 0, static_cast<int>(cinderwake().daily_reward_type.size()) - 1);
}

Prize prize_of(int day) {
    return static_cast<Prize>(cinderwake().daily_reward_type.at(entry_for(day)));
}

// Uses the same index as prize_of, so the two tables must run in step; at() throws if there are
// fewer values than types.
int amount_of(int day) {
    return cinderwake().daily_reward_value.at(entry_for(day));
}

}  // namespace

void dailyreward::describe(Schema& schema) {
    schema.field("reward_values", &dailyreward::reward_values);
    schema.field("money_icons", &dailyreward::money_icons);
    schema.field("gold_icons", &dailyreward::gold_icons);
    schema.field("spanky_icons", &dailyreward::spanky_icons);
    schema.field("hollowbullet_icons", &dailyreward::hollowbullet_icons);
    schema.field("radar_icons", &dailyreward::radar_icons);
    schema.field("dogs_icons", &dailyreward::dogs_icons);
    schema.message("getReward", &dailyreward::getReward);
}

void dailyreward::on_start() {
    // Must come first, because it sets the day that owe_prize uses below.
    updateReward();
    cinderwake().is_ui_window_opened = true;
    // From here on the prize is safe, so a menu that is left and entered again must not offer it twice.
    owe_prize(prize_of(day), amount_of(day));
    cinderwake().show_daily_reward = false;
}

void dailyreward::updateReward() {
    day = entry_for(cinderwake().actualday);
    // The length of reward_values sets the number of slots, and at() throws if an icon list is
    // shorter. Near the end of the table the slots repeat its last entry: with seven entries and
    // day 5, four slots show entries 5, 6, 6 and 6.
    for (int slot = 0; slot < std::ssize(reward_values); ++slot) {
        const Prize prize = prize_of(day + slot);
        money_icons.at(slot)->set_active(prize == Prize::money);
        gold_icons.at(slot)->set_active(prize == Prize::gold);
        spanky_icons.at(slot)->set_active(prize == Prize::slow_motion);
        hollowbullet_icons.at(slot)->set_active(prize == Prize::hollow_bullets);
        radar_icons.at(slot)->set_active(prize == Prize::radar_cells);
        dogs_icons.at(slot)->set_active(prize == Prize::dogs);
        reward_values[slot]->gradient =
            prize == Prize::money || prize == Prize::dogs ? money_gradient : picked_out_gradient;
        reward_values[slot]->set_number(amount_of(day + slot));
    }
}

void dailyreward::getReward() {
    cinderwake().is_ui_window_opened = false;
    // Pays everything still owed, not just the prize that on_start recorded.
    pay_owed_prizes();
    metricas().flurry_logDailyReward();
    object().set_active(false);
}

void ui_daily_generator::describe(Schema& schema) {
    schema.field("rec_verdes", &ui_daily_generator::rec_verdes);
    schema.field("textoscap", &ui_daily_generator::textoscap);
    schema.field("maintitle", &ui_daily_generator::maintitle);
    schema.message("close", &ui_daily_generator::close);
}

void ui_daily_generator::on_start() {
    if (preferences().get_int(preference_key::bonus_round_scheme) == 1) return;
    updateToDay(cinderwake().dayslogged);
    cinderwake().is_ui_window_opened = true;
}

void ui_daily_generator::updateToDay(int day) {
    constexpr int last_step = 4;
    maintitle->set_text(format("{}: {}", load_language().gettext("Dias consecutivos jugados"), day));
    // Day 1 is step 0 and day 5 is step 4; day 0 also gives step 0, and day 8 stays on step 4.
    // Only this one step is changed, not the ones before it.
    const int step = std::clamp(day - 1, 0, last_step);
    rec_verdes.at(step)->set_active(true);
    textoscap.at(step)->object().set_local_scale(Vec3(reached_step_scale));
    textoscap.at(step)->gradient = reached_step_gradient;
}

void ui_daily_generator::close() {
    cinderwake().is_ui_window_opened = false;
    object().set_active(false);
}

}  // namespace ashfall
