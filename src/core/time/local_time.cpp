/*
 * Reads the device's wall clock, formats times, and decides when a daily reward or a rating
 * request is due. Both decisions compare the present with stamps or day numbers kept in
 * preferences and saves, and write the new value back, so calling them can change what the next
 * call answers. Days are counted from the midnight before installation.
 */
#include "core/time/local_time.h"

#include "core/save/mirrored_preferences.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

using std::chrono::days;
using std::chrono::duration_cast;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::string_view starts_at_day_change_key = "clicsday";
constexpr std::string_view no_starts_since_key = "tempclics";
constexpr std::string_view last_review_key = "lastreviewdate";

int install_stamp() {
    return EncryptedPlayerPrefs::GetInt(preference_key::install_date);
}

int days_since_install() {
    // Starting from midnight makes the count change with the calendar date: installed at 23:50,
    // the game is at day 1 by 00:10.
    const LocalTime install_midnight = midnight_before(LocalTime(seconds(install_stamp())));
    return static_cast<int>(duration_cast<days>(local_now() - install_midnight).count());
}

}  // namespace

LocalTime local_now() {
    return LocalTime(seconds(host().local_seconds()));
}

LocalTime midnight_before(LocalTime time) {
    // Flooring also holds for times before 1970, where truncation towards zero would give the
    // following midnight.
    return std::chrono::floor<days>(time);
}

std::string date_time_text(LocalTime time) {
    const std::chrono::year_month_day date(std::chrono::floor<days>(time));
    const std::chrono::hh_mm_ss clock(time - midnight_before(time));
    return format("{}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::int64_t ConvertTime::convert_seconds(LocalTime mytime) {
    return static_cast<std::int32_t>(mytime.time_since_epoch().count());
}

int ConvertTime::now_stamp() {
    return static_cast<int>(convert_seconds(local_now()));
}

void ConvertTime::CalculateisNextDay() {
    const int day = days_since_install();
    log_debug("DIA ACTUAL DESDE LA INSTALACION: {}", day);
    cinderwake().actualday = day;

    const int starts = preferences().get_int(preference_key::mission_starts);
    const int starts_at_day_change = preferences().get_int(starts_at_day_change_key);
    // 1 while no mission has been started since the day change that last made a reward due.
    const int no_starts_since = starts <= starts_at_day_change ? 1 : 0;
    preferences().set_int(no_starts_since_key, no_starts_since);
    log_debug("clics: {}  clicsday:{}", starts, starts_at_day_change);

    const int last_reward_day = SaveLoadData::loadInt(save_key::last_reward_day);
    log_debug("diaszero:{} > lastday_reward:{}  ;tempclics:{}", day, last_reward_day, no_starts_since);
    // The saved day only grows, so setting the clock back earns no second reward. Skipping days
    // earns one reward, not one for each: from 4 to 7 the flag is set once.
    if (day <= last_reward_day) return;

    cinderwake().show_daily_reward = true;
    cinderwake().new_daily_reward_shown = false;
    SaveLoadData::saveInt(save_key::last_reward_day, day);
    preferences().set_int(starts_at_day_change_key, starts);
}

bool ConvertTime::ShowReviewPopup(int minutosiniciales, int minutosintermedias) {
    const int last_review = preferences().get_int(last_review_key);
    // 0 stands for no recorded moment, so the wait runs from installation.
    const bool is_first = last_review == 0;
    const int now = now_stamp();
    const seconds waited = seconds(now) - seconds(is_first ? install_stamp() : last_review);

    // Whole minutes are compared, so a limit of 10 is passed at 11:00, not at 10:01.
    const bool is_due =
        duration_cast<minutes>(waited).count() > (is_first ? minutosiniciales : minutosintermedias);
    const bool clock_was_set_back = waited.count() < 0;
    // After the clock is set back, the wait restarts from the new time. Otherwise it would last
    // until the clock had caught up with the old stamp.
    if (is_due || clock_was_set_back) preferences().set_int(last_review_key, now);
    return is_due;
}

}  // namespace ashfall
