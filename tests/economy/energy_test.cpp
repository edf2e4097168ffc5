/*
 * Checks how the upper menu's energy bar turns stored units, gifts and a timestamp into a count
 * and a countdown, and how spending, waiting and gold change them. The player starts with 3 units
 * and 25 gold. The stored values are set before show_upper_menu, so that the bar starts from them.
 */
#include "core/time/local_time.h"
#include "economy/energy_bar.h"
#include "economy/free_currency_screen.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

using Energy = UpperMenuTest;

// A unit returns every 600 seconds: 35 minutes give three units and leave 300 seconds, so 3
// becomes 6 with 5:00 to go. At 10 the count stops but the countdown runs on. A timestamp 500
// seconds ahead lengthens the wait to 600 + 500 seconds, or 18:20; at 501 the label is 00:00.
TEST_F(Energy, TimeAwayIsCaughtUpAtOnce) {
    struct Case {
        int units, gifts, seconds_ago, units_after;
        std::string countdown;
    };
    for (const Case& row :
         {Case{3, 0, 35 * 60, 6, "5:00"}, Case{2, 0, 3 * 3600, 10, "10:00"}, Case{10, 0, 1008, 10, "3:12"},
          Case{3, 0, 595, 3, "0:05"}, Case{3, 0, -500, 3, "18:20"}, Case{3, 0, -501, 3, "00:00"},
          Case{5, 2, 3600, 5, "+2"}}) {
        preferences().set_int("actual_hearts", row.units);
        preferences().set_int("heartGift", row.gifts);
        preferences().set_int("last_timestamp", ConvertTime::now_stamp() - row.seconds_ago);
        show_upper_menu();
        EXPECT_EQ(hearts(), row.units_after) << row.countdown;
        EXPECT_EQ(std::ssize(shown_objects("hearts/heart")), row.units_after);
        EXPECT_EQ(label_of("counterdown"), row.countdown);
    }
}

TEST_F(Energy, GiftsAreSpentFirstAndAUnitComesBackWhenThePeriodEnds) {
    preferences().set_int("heartGift", 2);
    show_upper_menu();
    const Ref<HeartsControl> bar = find_component<HeartsControl>();
    bar->delete_heart();
    bar->delete_heart();
    EXPECT_FALSE(preferences().has("heartGift"));
    EXPECT_EQ(hearts(), 3);
    bar->delete_heart();
    EXPECT_EQ(hearts(), 2);
    // 598 + 1.1 seconds falls just short of the 600 that a unit takes; the next second completes
    // it.
    test_host.clock += 598;
    run(1.1);
    EXPECT_EQ(hearts(), 2);
    run(1);
    EXPECT_EQ(hearts(), 3);
}

TEST_F(Energy, GoldRefillsItAndTooLittleGoldLeadsToTheFreeCurrencyScreen) {
    show_upper_menu();
    tap("energy");
    tap("btn_refill");
    EXPECT_EQ(gold(), 15);
    EXPECT_EQ(hearts(), 10);
    EXPECT_FALSE(cinderwake().is_ui_window_opened);

    tap("energy");
    EXPECT_FALSE(is_shown("btn_energy_video"));
    tap("btn_refill");
    EXPECT_EQ(gold(), 15) << "nothing to refill";

    // A refill costs 10 gold and needs room in the bar, so one unit is spent first and 9 gold is
    // one too few.
    find_component<HeartsControl>()->delete_heart();
    SaveLoadData::saveInt(save_key::gold, 9);
    tap("btn_refill");
    EXPECT_EQ(gold(), 9);
    EXPECT_EQ(hearts(), 9);
    EXPECT_TRUE(find_component<CWStoreKit_Base>()->show_gold_packs);
}

TEST_F(Energy, TheBarsBackButtonClosesTheScreenThatItOpened) {
    show_upper_menu();
    tap("money");
    EXPECT_TRUE(cinderwake().is_ui_window_opened);
    tap("btn_atras");
    EXPECT_FALSE(cinderwake().is_ui_window_opened);
    EXPECT_FALSE(find_component<CWStoreKit_Base>());
}

}  // namespace
}  // namespace ashfall
