/*
 * Opens the results screen over a finished mission and checks what it pays, which buttons it
 * offers and where they lead. The fixture fills in the mission's figures, and each test changes a
 * few before opening. Payment belongs to the screen's opening, not to a button, so several tests
 * leave early, leave twice or go to the background and check that money and rank change just once.
 * The remaining tests cover videos, players' levels, level tests and lent weapons.
 */
#include "core/missions/mission_record.h"
#include "core/weapons/weapon_table.h"
#include "editor/level_store.h"
#include "platform/base/text.h"
#include "platform/ui/button.h"
#include "support/upper_menu_test.h"
#include "weapon/results/results_screen.h"

namespace ashfall {
namespace {

class Results : public UpperMenuTest {
protected:
    Results() {
        // Empty scenes stand in for the places that the buttons lead to, so a test can check the
        // scene's name without loading the real one.
        for (const char* scene : {"main", "tienda", "improveweapon", "ServerMaps", "battlefield"}) {
            write_asset(format("scenes/{}.scene", scene), "object empty");
        }
        weapons_manager().load_if_needed();
        load_mission().scenename = "battlefield";
        load_mission().mission_map = 2;
        // These figures pay 200 for a win: 100 for the mission, 4 kills at 10 and 2 headshots at
        // 30. Nine shots for 4 kills keep it from being a perfect mission.
        load_mission().mission_reward = 100;
        load_mission().mission_zombies_objetive = 4;
        load_mission().aumento_rank = 0.25f;
        cinderwake().iscompleted = true;
        cinderwake().zombies_died = 4;
        cinderwake().headshots = 2;
        cinderwake().disparos = 9;
    }

    /// Returns in the frame in which the screen appears.
    void open() {
        // Loading replaces the screen of the round before, so a test can open it several times
        // while money and rank carry on.
        load("instance Prefabs/UIFinalGame");
        ASSERT_TRUE(run_until([] { return is_shown("uiFINAL"); }));
    }
    void open_and_wait() {
        open();
        // The buttons come in one after another, and this is long enough for those that the tests
        // press.
        run(1.1);
    }
};

TEST_F(Results, PaysByTheLedger) {
    struct Case {
        bool won;
        int shots, multiplier, secret_box, paid;
        std::string title;
    };
    // The perfect win uses 4 shots for 4 kills and earns 40 on top of 200. The failed mission
    // loses the 100 for the mission, but its multiplier doubles the other 100 to 200.
    for (const Case& row :
         {Case{true, 9, 1, 0, 200, "MISSION COMPLETE"}, Case{true, 4, 1, 50, 240, "PERFECT"},
          Case{false, 4, 2, 0, 200, "MISSION FAILED"}}) {
        const int before = money();
        cinderwake().iscompleted = row.won;
        cinderwake().disparos = row.shots;
        cinderwake().multiplier_coins = row.multiplier;
        cinderwake().secretbox_dinero_conseguido = row.secret_box;
        open_and_wait();
        EXPECT_TRUE(sees_text(row.title));
        EXPECT_EQ(money() - before, row.paid);
        EXPECT_EQ(label_of("kills_pay"), "40");
        EXPECT_EQ(label_of("headshots_pay"), "60");
        // Money from the secret box appears in the total but is not paid here: the second row
        // shows 240 + 50 = 290 and adds 240.
        EXPECT_EQ(label_of("total_pay"), std::to_string(row.paid + row.secret_box));
        EXPECT_EQ(is_shown("double_coins"), row.multiplier > 1);
        EXPECT_EQ(is_shown("btn_reiniciar"), !row.won);
        EXPECT_EQ(is_shown("btn_multiplierBonus"), row.won);
    }
    // Only the two wins raise the rank: 3.2 + 0.25 + 0.25. The failed mission still counts as
    // played, which makes 3.
    EXPECT_EQ(SaveLoadData::loadString("rank"), "3.700");
    EXPECT_EQ(SaveLoadData::loadInt("partidasjugadas_2"), 3);
    EXPECT_EQ(preferences().get_int("num_played_missions"), 3);
    EXPECT_EQ(load_mission().last_mission_completado_played, MissionOutcome::failed);
}

TEST_F(Results, RetryComesBeforeContinueAndCostsOneUnitHoweverOftenItIsPressed) {
    cinderwake().iscompleted = false;
    cinderwake().has_disparado_humano = true;
    open();
    EXPECT_TRUE(sees_text("YOU SHOT A HUMAN"));
    // Retry appears between 0.55 and 0.7 seconds. At 0.7 Continue still cannot be tapped, which
    // the throw shows.
    run(0.55);
    EXPECT_FALSE(is_shown("btn_reiniciar"));
    run(0.15);
    EXPECT_THROW(tap("btn_siguiente"), std::runtime_error);
    tap("btn_reiniciar");
    // The second tap comes before the scene changes and must not take another unit: 3 becomes 2,
    // not 1.
    tap("btn_reiniciar");
    run(0.6);
    EXPECT_EQ(scene_name(), "battlefield");
    EXPECT_EQ(hearts(), 2);
}

TEST_F(Results, WithNoEnergyAVideoBuysAUnitOrTheRetryItself) {
    cinderwake().iscompleted = false;
    preferences().set_int(preference_key::hearts, 0);
    open_and_wait();
    // Without energy this tap does not restart the mission but leads to the videos. The first
    // video adds a unit; the second starts the retry itself, so that unit is still there
    // afterwards.
    tap("btn_reiniciar");
    tap("btn_energy_video");
    sit_through_video();
    EXPECT_EQ(hearts(), 1);
    tap("btn_retry_video");
    sit_through_video();
    EXPECT_EQ(scene_name(), "battlefield");
    EXPECT_EQ(hearts(), 1);
}

TEST_F(Results, AVideoDoublesThePayOnce) {
    open_and_wait();
    tap("btn_multiplierBonus");
    sit_through_video();
    // 500 at the start, 200 for the win and 200 for the video. Continue must not pay any of it
    // again.
    EXPECT_EQ(money(), 900);
    EXPECT_EQ(label_of("ad_reward"), "+200");
    EXPECT_FALSE(is_shown("btn_multiplierBonus"));
    tap("btn_siguiente");
    run(0.4);
    EXPECT_EQ(scene_name(), "main");
    EXPECT_EQ(money(), 900);
}

// The house ad that the extra-reward step would open never starts, and Continue would stay off.
TEST_F(Results, NoButtonAsksForTheHouseAd) {
    open_and_wait();
    for (const Ref<Object>& root : root_objects()) {
        for (const Ref<Button>& button : root->components_in_children<Button>(true)) {
            // A button can send a message at four moments, so all four are looked at.
            for (const std::string* message : {&button->down_message, &button->up_message,
                                               &button->click_message, &button->release_message})
                EXPECT_NE(*message, "go_video_reward") << button->object().path();
        }
    }
}

TEST_F(Results, LeavingAtOnceStillPaysMoneyRankAndTheNewRanksGifts) {
    // A whole step of rank per win, 3.2 to 4.2 to 5.2, so both rounds reach a new rank and its
    // gold. Energy stands at 10 after each, so the gift does not pile up.
    load_mission().aumento_rank = 1;
    for (const char* way_out : {"btn_upgrade", "btn_shop"}) {
        const int money_before = money();
        const int gold_before = gold();
        open();
        // Tapped in the frame in which the screen appears, before any counting on it could have
        // finished.
        tap(way_out);
        run(2);
        EXPECT_FALSE(is_shown("UIFinalGame"));
        EXPECT_EQ(money() - money_before, 200);
        EXPECT_EQ(gold() - gold_before, 1);
        EXPECT_EQ(hearts(), 10);
        EXPECT_FALSE(cinderwake().is_ui_window_opened);
    }
    EXPECT_EQ(SaveLoadData::loadString("rank"), "5.200");
}

TEST_F(Results, GoingToTheBackgroundBeforeItHasAppearedPaysOnce) {
    load("instance Prefabs/UIFinalGame");
    // The payment is made at once, before the screen is visible, so it is not lost if the game is
    // closed in the background. Coming back must neither pay again nor open a second row of
    // counters.
    engine().set_background(true);
    EXPECT_EQ(money(), 700);
    engine().set_background(false);
    run(2);
    EXPECT_EQ(money(), 700);
    EXPECT_EQ(SaveLoadData::loadString("rank"), "3.450");
    EXPECT_EQ(shown_objects("UIUpperMenu").size(), 1u);
}

TEST_F(Results, APlayersLevelPaysItsDifficultyOnlyForAFirstWinOnSomeoneElses) {
    struct Case {
        ServerMaps::mapainfo level;
        int paid;
    };
    load_mission().localfilename = "maze";
    // The rounds share the file name "maze", so those after the first are further wins on a level
    // already marked as tested. The last two also cover a level of the player's own and one marked
    // as tested in its record.
    for (const Case& row : {Case{{.difficult = 150}, 150}, Case{{.difficult = 9999}, 0},
                            Case{{.iscreatedbyuser = true, .difficult = 50}, 0},
                            Case{{.difficult = 50, .istestedOK = true}, 0}}) {
        const int before = money();
        // Set again in each round because leaving the screen clears it.
        cinderwake().MODE_TEST_LOCALMISSION = true;
        server_maps().local_map_selected = row.level;
        open();
        EXPECT_EQ(label_of("level_kills"), "4/4");
        tap("btn_siguiente");
        EXPECT_EQ(scene_name(), "ServerMaps");
        EXPECT_EQ(money() - before, row.paid);
    }
    EXPECT_EQ(preferences().get_int("maze_tested"), 1);
    // A player's level pays money at most; the rank stays where it was.
    EXPECT_EQ(SaveLoadData::loadString("rank"), "3.200");
    EXPECT_FALSE(cinderwake().MODE_TEST_LOCALMISSION);
}

TEST_F(Results, ALevelTestGoesBackToTheEditorWithNothingEarned) {
    cinderwake().MODE_LEVEL_TEST = true;
    // Enough to reach a new rank and its gold in a normal mission, so the unchanged 25 shows that
    // the gifts are held back too.
    load_mission().aumento_rank = 1;
    open();
    find_component<ui_resultado>()->go_to_main_menu();
    run(2);
    EXPECT_EQ(scene_name(), "battlefield");
    EXPECT_TRUE(cinderwake().MODE_LEVEL_EDITOR);
    EXPECT_EQ(money(), 500);
    EXPECT_EQ(gold(), 25);
}

TEST_F(Results, ALentWeaponLeadsToItsOfferOrElseToTheShop) {
    // Both offers are for a different weapon, 4 and 3, and only the second fits the one lent. It
    // also carries a limit of 500 in its last M field, which the player's 500 just meets.
    write_asset("text/OneTimeOffers.txt",
                "id;1;t;A;w;4;l;0;c;0;p;0;m;0;%;10;t;0;m;0;g;0;G;0;m;0;M;0\n"
                "id;2;t;B;w;3;l;0;c;0;p;0;m;0;%;10;t;0;m;0;g;0;G;0;m;0;M;500;priority;5\n");
    cinderwake().iscompleted = false;
    cinderwake().es_arma_cedida = true;
    load_mission().temporal_arma_cedida_id = 3;
    open_and_wait();
    EXPECT_TRUE(sees_text("Harpooner is 10% off!"));
    EXPECT_NO_THROW(spot_of("btn_view"));
    EXPECT_FALSE(is_shown("btn_reiniciar"));

    // Now too rich for that offer.
    open_and_wait();
    EXPECT_TRUE(sees_text("Harpooner"));
    tap("btn_lent_shop");
    run(0.4);
    EXPECT_EQ(scene_name(), "tienda");
    EXPECT_EQ(cinderwake().shop_show_id_weapon, 3);
}

}  // namespace
}  // namespace ashfall
