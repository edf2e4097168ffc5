/*
 * Moves a test clock by hand and checks what the calendar code makes of it: the daily reward, the
 * rating prompt, saved play time and reminders. Tests change test_host.clock or let run() pass
 * time, then read preferences, game state or the log. Clock moves add up within a test, so
 * changing one shifts those after it.
 */
#include "core/state/game_state.h"
#include "core/time/app_exit.h"
#include "core/time/local_time.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

/// The clock starts at 10:00 on 2026-01-04.
class Calendar : public EngineTest {
protected:
    static void install() { preferences().set_int("install_date", ConvertTime::now_stamp()); }

    static bool reward_becomes_due() {
        // Cleared first, so that a true result can only come from this call.
        cinderwake().show_daily_reward = false;
        ConvertTime::CalculateisNextDay();
        return cinderwake().show_daily_reward;
    }
};

TEST_F(Calendar, TheDailyRewardIsDueOnceAfterEachMidnight) {
    // 10:00 plus 13 h 59 min is 23:59, so the reward falls due a minute after the install:
    // midnight counts, not 24 hours.
    test_host.clock += 14 * hour - minute;
    install();
    EXPECT_FALSE(reward_becomes_due());

    test_host.clock += minute;
    preferences().set_int("clics", 3);
    EXPECT_TRUE(reward_becomes_due());
    EXPECT_EQ(cinderwake().actualday, 1);
    EXPECT_EQ(preferences().get_int("tempclics"), 0);
    EXPECT_FALSE(reward_becomes_due());
    EXPECT_EQ(preferences().get_int("tempclics"), 1);

    // Winding the clock back and forth again earns nothing.
    test_host.clock -= day + hour;
    // It is now 23:00 on 3 January, before the install.
    EXPECT_FALSE(reward_becomes_due());
    EXPECT_EQ(cinderwake().actualday, 0);
    test_host.clock += day + hour;
    EXPECT_FALSE(reward_becomes_due());
    test_host.clock += day;
    EXPECT_TRUE(reward_becomes_due());
}

TEST_F(Calendar, TheRatingPromptWaitsForMoreThanItsWholeMinutes) {
    install();
    // Each wait starts where the last ended. 10 min 59 s is ten whole minutes and too short for a
    // limit of 10; one second more is enough. The last row shows that after winding back, the wait
    // counts from the earlier time.
    const std::vector<std::pair<int, bool>> waits{
        {11 * minute - 1, false}, {1, true}, {481 * minute - 1, false}, {1, true}, {-10 * day, false},
        {481 * minute, true},
    };
    for (const auto& [seconds, asks] : waits) {
        test_host.clock += seconds;
        EXPECT_EQ(ConvertTime::ShowReviewPopup(10, 480), asks) << seconds;
    }
}

TEST_F(Calendar, PlayTimeIsSavedOnGoingToTheBackgroundAndNotCountedThere) {
    load("object counter\n  ContadorSegundos");
    run(2.5);
    load("object elsewhere");
    run(1);
    engine().set_background(true);
    EXPECT_EQ(preferences().get_int("timeplayed"), 3);

    run(5);
    engine().set_background(false);
    run(2.5);
    restart();
    // The 3.5 s were saved as 3; adding 2.5 s without the background time gives 5.5, stored as 5.
    EXPECT_EQ(preferences().get_int("timeplayed"), 5);
}

TEST_F(Calendar, OneAppExitWorksOutTheRemindersThatFallInWakingHours) {
    for (int scene = 0; scene < 2; ++scene) {
        load("object creator\n  AppExitCreator");
        step();
    }
    EXPECT_EQ(find_components<AppExit>().size(), 1);
    EXPECT_FALSE(find_object("creator"));

    const auto reminders = [this] {
        log.clear();
        engine().set_background(true);
        engine().set_background(false);
        return log;
    };
    // Seconds from 10:00. Zero gives no reminder, 13 h would land on 23:00 and is dropped, and 22
    // h lands on 08:00 and is kept.
    cinderwake().notif_upgrade_weapon = {0, 13 * hour - 1, 13 * hour, 22 * hour};
    EXPECT_THAT(reminders(), testing::ElementsAre("NOTIFICATION WEAPON:2026-01-04 22:59:59",
                                                  "NOTIFICATION WEAPON:2026-01-05 08:00:00",
                                                  "NOTIFICATION DAILY:2026-01-05 18:29:00"));
    preferences().set_int("sesiones", 5);
    EXPECT_EQ(reminders().size(), 2);
    cinderwake().allow_temp_notifications = false;
    EXPECT_THAT(reminders(), testing::IsEmpty());
}

}  // namespace
}  // namespace ashfall
