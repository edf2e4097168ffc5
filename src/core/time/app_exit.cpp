/*
 * Works out reminder times when the game goes to the background and writes them to the debug log,
 * provided both notification switches are on. AppExitCreator makes the AppExit, which then stays
 * across scenes, so a creator that runs later finds it and only removes itself.
 */
#include "core/time/app_exit.h"

#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "core/time/local_time.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr int last_start_with_reminder = 4;

bool is_waking_hour(LocalTime time) {
    const auto since_midnight = time - midnight_before(time);
    // 08:00:00 counts as waking and 23:00:00 no longer does.
    return since_midnight >= hours(8) && since_midnight < hours(23);
}

void log_upgrade_times() {
    for (const int completes_at : cinderwake().notif_upgrade_weapon) {
        const int seconds_left = completes_at - static_cast<int>(real_time());
        // The time left is added to the local clock, which gives the hour the player will see. At
        // 22:30 an upgrade with 3600 seconds left is due at 23:30 and is not logged.
        const LocalTime due = local_now() + seconds(seconds_left);
        if (seconds_left >= 1 && is_waking_hour(due))
            log_debug("NOTIFICATION WEAPON:{}", date_time_text(due));
    }
}

void log_daily_reminder() {
    // The fourth start still gets a reminder, the fifth does not.
    if (preferences().get_int(preference_key::game_starts) > last_start_with_reminder) return;
    // Counted from the next midnight, so the reminder falls tomorrow even if today's hour is still
    // ahead.
    const LocalTime tomorrow = midnight_before(local_now()) + days(1);
    const LocalTime due = tomorrow + hours(cinderwake().hour_daily) + minutes(cinderwake().minutes_daily);
    log_debug("NOTIFICATION DAILY:{}", date_time_text(due));
}

}  // namespace

void AppExit::on_start() {
    object().keep_across_scenes();
}

void AppExit::on_background(bool in_background) {
    if (!in_background || !cinderwake().allow_temp_notifications || !cinderwake().ALLOW_NOTIFICATIONS) return;
    log_upgrade_times();
    log_daily_reminder();
}

void AppExitCreator::describe(Schema& schema) {
    schema.field("AppExitPrefab", &AppExitCreator::AppExitPrefab);
}

void AppExitCreator::on_start() {
    if (!find_component<AppExit>()) instantiate(AppExitPrefab)->set_name("AppExit");
    object().destroy();
}

}  // namespace ashfall
