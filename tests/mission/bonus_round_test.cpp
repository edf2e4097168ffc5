/*
 * Plays a bonus round until its exit button shows, then leaves it and compares the saved amounts
 * with those stored before. The expected sums must be taken before salir(), because leaving is
 * what changes the saved amounts.
 */
#include "mission/modes/bonus_round.h"

#include "drive/shortcuts.h"
#include "economy/prize.h"
#include "platform/time/clock.h"
#include "support/mission_test.h"

namespace ashfall {
namespace {

class BonusRound : public MissionTest {};

TEST_F(BonusRound, RunsOneTickPastItsClockAndBanksOnceOnTheWayOut) {
    open_mode("bonus", 1);
    tap_when_ready("btn_start");
    const float started = game_time();
    const int clock = std::stoi(label_of("clock/value"));
    ASSERT_TRUE(run_until([] { return is_shown("btn_exit"); }, 60));
    // The label is read at the start, so a clock showing 30 must bring the button after 30.5 to
    // 31.5 seconds.
    EXPECT_NEAR(game_time() - started, clock + 1, 0.5f);

    MODEBONUS& round = *find_component<MODEBONUS>();
    round.addpremio(Prize::gold, 2);
    round.addpremio(Prize::dogs, 1);
    round.addpremio(Prize::missiles, 5);
    const int gold = SaveLoadData::loadInt(save_key::gold) + round.total(Prize::gold);
    const int dogs = SaveLoadData::loadInt(save_key::dogs) + round.total(Prize::dogs);

    // A second press can land before the menu has replaced the round.
    round.salir();
    // If this call banked again, the gold and dogs below would exceed their sums.
    round.salir();
    step(2);
    EXPECT_EQ(scene_name(), "main");
    EXPECT_EQ(SaveLoadData::loadInt(save_key::gold), gold);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::dogs), dogs);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::missiles), 0) << "no box of the round holds missiles";
}

}  // namespace

}  // namespace ashfall
