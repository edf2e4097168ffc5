/*
 * Checks money, gold and consumables from the change to the stored total and to the number on
 * screen. The stored total changes at once, while the label may count towards it, so tests read
 * both and let time pass in between. The fixture starts with 500 money and 25 gold, and the
 * expected totals build on that. Prizes are also paid with no counter in the scene, in which case
 * they go straight to the save.
 */
#include "core/weapons/weapon_table.h"
#include "economy/currency_counters.h"
#include "economy/free_currency_screen.h"
#include "economy/gifts/calendar.h"
#include "economy/prize.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

using Counters = UpperMenuTest;

TEST_F(Counters, ChangesAreStoredAtOnceAndCountedOnScreen) {
    struct Case {
        std::string counter;
        int change;
        // Seconds to wait before the first look at the label; 0 checks that the new total appears
        // at once.
        double midway;
        std::string shown_midway;
        double over;
    };
    show_upper_menu();
    // Totals carry on from row to row: money goes 500, 600, 607, 307, 287 and gold 25, 35, 38, 30.
    // Small money changes and the gold loss show at once. The gain of 3 gold still shows the old
    // 35 after 0.9 s, then reaches 38 within another 0.15 s.
    for (const Case& row : {Case{"money", 100, 0.17, "530", 0.4}, Case{"money", 7, 0, "607", 0},
                            Case{"money", -300, 0.21, "507", 0.42}, Case{"money", -20, 0, "287", 0},
                            Case{"gold", 10, 0.12, "29", 0.2}, Case{"gold", 3, 0.9, "35", 0.15},
                            Case{"gold", -8, 0, "30", 0}}) {
        SCOPED_TRACE(row.counter + std::to_string(row.change));
        const int expected = SaveLoadData::loadInt(row.counter) + row.change;
        // A generic lambda, since the two counters are separate types. restacoins takes a positive
        // amount, hence the sign change.
        const auto apply = [&](auto counter) {
            row.change > 0 ? counter->sumacoins(row.change) : counter->restacoins(-row.change);
        };
        row.counter == "gold" ? apply(find_component<goldcontrol>()) : apply(find_component<moneycontrol>());
        EXPECT_EQ(SaveLoadData::loadInt(row.counter), expected);
        run(row.midway);
        EXPECT_EQ(label_of(row.counter + "/counter/value"), row.shown_midway);
        run(row.over);
        EXPECT_EQ(label_of(row.counter + "/counter/value"), std::to_string(expected));
    }
}

TEST_F(Counters, SpendingKeepsAGrantThatTheCounterHasNotSeen) {
    show_upper_menu();
    // Saved behind the counters' backs: they still show 500 and 25. Subtracting from the shown
    // number would store 400 instead of 800 and lose the grant.
    SaveLoadData::saveInt(save_key::money, 900);
    SaveLoadData::saveInt(save_key::gold, 40);
    find_component<moneycontrol>()->restacoins(100);
    find_component<goldcontrol>()->restacoins(10);
    EXPECT_EQ(money(), 800);
    EXPECT_EQ(gold(), 30);
}

TEST_F(Counters, ACountThatInterruptsAnotherEndsOnTheTrueTotal) {
    show_upper_menu();
    const Ref<goldcontrol> gold_counter = find_component<goldcontrol>();
    pay_prize(Prize::money, 100);
    gold_counter->sumacoins(10, true, 0.1f);
    run(0.2);
    // The gold counter is enlarged at this moment. The second gain starts from here, and the scale
    // must still end at 1 rather than at the enlarged size.
    EXPECT_GT(gold_counter->object().local_scale().x, 1.3f);
    pay_prize(Prize::money, 5);
    gold_counter->sumacoins(10, true, 0.1f);
    run(2);
    EXPECT_EQ(label_of("money/counter/value"), "605");
    EXPECT_EQ(label_of("gold/counter/value"), "45");
    EXPECT_EQ(gold_counter->object().local_scale(), Vec3(1));
}

TEST_F(Counters, ALevelTestStoresGoldButNoMoneyThatGoesThroughTheCounter) {
    cinderwake().MODE_LEVEL_TEST = true;
    // Paid before the menu exists, so it is stored: 501. The later 5 goes through the counter and
    // changes only the label, to 506.
    pay_prize(Prize::money, 1);
    show_upper_menu();
    pay_prize(Prize::money, 5);
    pay_prize(Prize::gold, 5);
    EXPECT_EQ(label_of("money/counter/value"), "506");
    EXPECT_EQ(money(), 501);
    EXPECT_EQ(gold(), 30);
}

TEST_F(Counters, AGiftTakenWhereNoCounterStandsIsStillPaid) {
    struct Case {
        int day;
        int money;
        int gold;
    };
    // The second case starts from the first one's totals: day 7 adds 2500 money, then day 0 adds
    // 10 gold.
    for (const Case& row : {Case{7, 3000, 25}, Case{0, 3000, 35}}) {
        SCOPED_TRACE(row.day);
        cinderwake().actualday = row.day;
        load("instance Prefabs/ui_dailyreward");
        step(2);
        find_component<dailyreward>()->getReward();
        EXPECT_EQ(money(), row.money);
        EXPECT_EQ(gold(), row.gold);
    }
}

TEST_F(Counters, ConsumableCountersFollowPrizesAndWarnAtOne) {
    load(R"(
for kind radarcells missiles
  object $kind
    Text
    ui_consumibles $kind ui_value=. activawarningifzero warningzero=./low
    object low
)");
    pay_prize(Prize::radar_cells, 1);
    EXPECT_TRUE(is_shown("radarcells/low"));
    // The warning shows at one cell and goes away at two.
    pay_prize(Prize::radar_cells, 1);
    EXPECT_EQ(label_of("radarcells"), "2");
    EXPECT_FALSE(is_shown("radarcells/low"));

    weapons_manager().load_if_needed();
    CWStoreKit_Base::PurchaseWeapon(WeaponId::missiles, 3, 0);
    CWStoreKit_Base::UpdateConsumiblesUI();
    EXPECT_EQ(label_of("missiles"), "0") << "without the launcher";
    // The last argument is the upgrade level saved for the launcher. Buying it also stores it as
    // the secondary and reveals the three missiles bought earlier, but leaves the selected weapon
    // alone.
    CWStoreKit_Base::PurchaseWeapon(WeaponId::missile_launcher, 1, 2);
    CWStoreKit_Base::UpdateConsumiblesUI();
    EXPECT_EQ(label_of("missiles"), "3");
    EXPECT_EQ(SaveLoadData::loadInt("id_arma_secundaria"), 5);
    EXPECT_EQ(SaveLoadData::loadInt("status_weapon_5_zoom"), 2);
    EXPECT_EQ(weapons_manager().id_arma_selected, 0);
}

}  // namespace
}  // namespace ashfall
