/*
 * Plays the mode in which the player is the zombie, covering detection, biting, payment, death,
 * springs and a broken mission. begin_round() opens the mode and starts a round without pick-ups,
 * and stand_by() places the zombie relative to a human. The tests shorten play by writing the
 * zombie's life or the countdown directly, then wait with run_until() for the game to react.
 * Payment is judged by comparing saved money from before with the amount after the round.
 */
#include "drive/shortcuts.h"
#include "mission/zombie_round/player_zombie.h"
#include "mission/zombie_round/triggers.h"
#include "mission/zombie_round/watchers.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/input/input.h"
#include "support/mission_test.h"

namespace ashfall {
namespace {

class ZombieRound : public MissionTest {
protected:
    void begin_round() {
        open_mode("zombie", 1);
        // Pick-ups go before the start button is pressed, so that none can change the course of a
        // round.
        for (const auto& pick_up : find_components<beZombieBooster>()) pick_up->object().destroy();
        tap_when_ready("btn_start");
    }

    // Looks the zombie up afresh at each call, and needs a scene that has one.
    static ZombieMultiplayerControl& player() { return *find_component<ZombieMultiplayerControl>(); }

    /// Puts the zombie this far in front of a human; behind him when negative.
    static void stand_by(const PersonControl2& human, float ahead) {
        player().object().set_position(human.object().position() + human.object().forward() * ahead);
        // The zombie faces the same way as the human. Placed behind him it looks at his back, so
        // walking forward leads straight to him.
        player().object().set_rotation(human.object().rotation());
    }
};

TEST_F(ZombieRound, AHumanSeesFurtherAheadThanHeHearsBehind) {
    begin_round();
    const BeZombieDetectorHuman& detector = *player().myhumandetectors.front();
    // Ahead, the warning starts between 21 and 19 and rises in steps to 4. Behind, it starts
    // between 6 and 4.5, so 6 behind goes unnoticed while 7 ahead gives the highest level.
    for (const auto& [ahead, level] : {std::pair{21.0f, 0},
                                       {19.0f, 1},
                                       {12.0f, 2},
                                       {9.0f, 3},
                                       {7.0f, 4},
                                       {-6.0f, 0},
                                       {-4.5f, 1},
                                       {-2.5f, 3}}) {
        stand_by(*detector.myhumancontrol, ahead);
        step();
        EXPECT_EQ(detector.level_warning, level) << ahead;
    }
}

TEST_F(ZombieRound, BitingEveryoneIsAWinForGoodAndIsPaidOnceOnTheQuickestExit) {
    begin_round();
    // Enough life to survive the humans' fire for the length of the test.
    player().life = 10'000;
    // A copy of the list, so the loop doesn't depend on what the round does to its own.
    const auto humans = scene().humanPersonControl;
    const int savings = SaveLoadData::loadInt(save_key::money);
    // The key is pressed once and not released, so the zombie keeps walking forward through the
    // whole loop.
    input().report(KeyEvent{Key::w, true});
    for (const Ref<PersonControl2>& human : humans) {
        // The sign of the last bite has to be gone before the zombie is moved to the next human.
        run_until([&] { return !is_shown("bite_sign"); });
        stand_by(*human, -1.2f);
        ASSERT_TRUE(run_until([&] { return human->isdead; }, 3));
    }
    step(2);
    EXPECT_TRUE(sees_text("COMPLETED!"));
    EXPECT_EQ(player().TimerCounterDown, 120);

    // Dying after the win must still lead to the final screen of a completed round, not of a lost
    // one.
    player().life = 0;
    ASSERT_TRUE(run_until([] { return is_shown("UIFinalGameBeZombie"); }));
    step();
    EXPECT_TRUE(sees_text("COMPLETED"));
    tap("btn_exit");
    run(2);
    EXPECT_EQ(scene_name(), "main");
    // Each bitten human pays 50, and biting them all adds 100: with four humans that would be 300.
    EXPECT_EQ(SaveLoadData::loadInt(save_key::money), savings + 50 * std::ssize(humans) + 100);
}

TEST_F(ZombieRound, ARoundThatHasEndedIsPaidOnceWhenTheGameGoesToTheBackground) {
    begin_round();
    player().life = 10'000;
    const PersonControl2& human = *scene().humanPersonControl.front();
    input().report(KeyEvent{Key::w, true});
    stand_by(human, -1.2f);
    ASSERT_TRUE(run_until([&] { return human.isdead; }, 3));
    const int savings = SaveLoadData::loadInt(save_key::money);
    // Cuts the countdown short, so the round ends by time with one human bitten and no bonus for
    // all.
    player().TimerCounterDown = 1;
    ASSERT_TRUE(run_until([] { return player().outcome.has_value(); }, 3));

    // The 50 must be saved at this moment. Coming back and leaving by the exit button must not add
    // it again, hence the same sum at the end.
    engine().set_background(true);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::money), savings + 50);
    engine().set_background(false);
    ASSERT_TRUE(run_until([] { return is_shown("UIFinalGameBeZombie"); }));
    run(2);
    tap("btn_exit");
    run(1);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::money), savings + 50);
}

TEST_F(ZombieRound, WhoeverStandsInPlainSightIsShotDead) {
    begin_round();
    const PersonControl2& witness = *scene().humanPersonControl.front();
    EXPECT_TRUE(run_until(
        [&] {
            // Puts the zombie back in front of the witness at each check, so he can't get out of
            // sight. Once dead he is left where he is.
            if (!player().isDead) stand_by(witness, 4);
            return sees_text("YOU DIED");
        },
        90));
}

TEST_F(ZombieRound, ASpringThrowsTheZombieWhoGetsUpWhereHeLands) {
    begin_round();
    const Vec3 pad = find_component<beZombieMuelle>()->object().position();
    player().life = 10'000;
    player().object().set_position(pad);
    run(1);
    EXPECT_GT(find_object("camera_point")->position().y, pad.y + 4);
    EXPECT_GE(player().TimerCounterDown, 103);
    // Time to land and get up. He must then be back at the pad's height but more than 2 away from
    // it.
    run(8);
    EXPECT_GT(distance(player().object().position(), pad), 2);
    EXPECT_NEAR(player().object().position().y, pad.y, 0.5f);
}

TEST_F(ZombieRound, AMissionWithoutAZombieLeadsBackToTheMenu) {
    // Replaces all eight missions, so whichever of them the mode opens has no zombie.
    for (int number = 1; number <= 8; ++number)
        write_asset(format("text/scenes/beZombie/1/mission_{}.txt", number),
                    *read_asset("text/scenes/1/99/mission_1_99_99.txt"));
    open_mode("zombie", 1);
    step(2);
    EXPECT_EQ(scene_name(), "main");
    EXPECT_FALSE(cinderwake().playing_as_zombie());
}

}  // namespace

}  // namespace ashfall
