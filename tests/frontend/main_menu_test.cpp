/*
 * Plays through the main menu scene with simulated taps and swipes, a settable clock and a
 * settable screen, then reads the save, the shared game state and the objects on screen. The
 * fixture puts the defaults of a new install in the save and launches the game before a test body
 * runs. After that visit() loads the scene, so saved values and host facts that the menu should
 * find are set before the call, and components are looked up after it.
 */
#include "frontend/menu/main_menu.h"

#include <set>

#include "app/game.h"
#include "core/utility/singleton.h"
#include "core/weapons/weapon_table.h"
#include "frontend/back_key.h"
#include "frontend/menu/avatar.h"
#include "frontend/menu/model_pool.h"
#include "frontend/options/hud_layout.h"
#include "frontend/startup/first_install.h"
#include "platform/render/render_system.h"
#include "platform/sdk/games_service.h"
#include "platform/ui/rect.h"
#include "services/achievements.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

class MainMenu : public UpperMenuTest {
protected:
    MainMenu() {
        // Written ahead of the launch, so that the game already finds them when it starts.
        write_first_install_defaults();
        launch_game();
    }

    static MenuControl& menu() { return *find_component<MenuControl>(); }
    // Loads the scene anew on every call and looks the control up afterwards, so the returned
    // reference belongs to the scene just loaded and not to that of an earlier visit.
    MenuControl& visit() {
        load_scene("main");
        step(3);
        return menu();
    }
};

TEST_F(MainMenu, WeaponModelsAreBuiltOnceAndTheAvatarStaysBehind) {
    // The reference is held across the scene loads below, which is how a model that was kept can
    // be told from one that was built again.
    const Ref<Object> starter = visit().PrimaryWeapon();
    load("object elsewhere");
    step();
    EXPECT_FALSE(find_component<MainMenuAvatar>());
    weapons_manager().id_arma_primaria = WeaponId::marksman_rifle;
    EXPECT_TRUE(visit().PrimaryWeapon()->is_active());
    ASSERT_TRUE(starter);
    EXPECT_FALSE(starter->is_active());
    weapons_manager().id_arma_primaria = WeaponId::starter_primary;
    // Compares identity, not looks: a second model of the same weapon would fail here.
    EXPECT_EQ(visit().PrimaryWeapon(), starter);
    EXPECT_TRUE(starter->is_active());
}

TEST_F(MainMenu, OnlyADragThatStartsOnTheAvatarTurnsHerAndAFastOneSpinsOn) {
    visit();
    const Ref<MainMenuAvatar> avatar = find_component<MainMenuAvatar>();
    const float yaw = avatar->object().euler().y;
    // Starts away from the avatar, so her yaw has to stay exactly as it was, without a tolerance.
    swipe({200, 360}, {1, 0});
    EXPECT_EQ(avatar->object().euler().y, yaw);
    swipe(screen_center(), {1, 0});
    // The speed left by the drag has the opposite sign to the drag, which went to the right.
    EXPECT_NEAR(avatar->currentAngular, -40, 2);
    run(4.1);
    // The spin has to run down to exactly 0 within 4.1 seconds, not merely become slow.
    EXPECT_EQ(avatar->currentAngular, 0);
}

TEST_F(MainMenu, AResetEndsTheExtremeModeAndLeavesOneRouterAndOnePool) {
    SaveLoadData::saveInt(save_key::extreme_mode, 2);
    visit();
    EXPECT_EQ(SaveLoadData::loadInt("weapon_26_unlocked"), 1);
    for (const char* button : {"btn_options", "btn_reset", "btn_erase"}) tap(button);
    run(0.3);
    EXPECT_FALSE(cinderwake().MODE_EXTREME || cinderwake().MODE_EXTREMEv2 ||
                 cinderwake().is_ui_window_opened);
    // A count of exactly one catches both a component that the reset lost and one that it made a
    // second time.
    EXPECT_EQ(find_components<AndroidTouchButtons>().size(), 1);
    EXPECT_EQ(find_components<AllocateObjects>().size(), 1);
}

TEST_F(MainMenu, TheFirstWalkthroughLeavesOneLineOnTheFriendsPage) {
    SaveLoadData::saveInt(save_key::last_unlocked_number, 2);
    visit();
    ASSERT_FALSE(is_shown("ui_FACEBOOK"));
    int lines = 0;
    // Adds up the lines that are visible, so that none at all fails just as two at once would.
    for (const char* line : {"login/first", "login/again", "login/offline"}) lines += is_shown(line) ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(MainMenu, MissionSelectNeedsANetwork) {
    test_host.facts.network_reachable = false;
    visit();
    tap("button_fire");
    EXPECT_EQ(scene_name(), "main");
    EXPECT_TRUE(sees_text("internet connection"));
}

TEST_F(MainMenu, ThePresetLayoutIsOnlyForTheScreensThatItWasMadeFor) {
    struct Case {
        ScreenSize screen;
        // Empty where the preset must write nothing for that screen.
        std::optional<float> fire_x;
    };
    // The shapes decide, not the sizes: 4:3 (1.33), 3:2 (1.5) and 16:9 (1.78) have a preset, while
    // 1.6 and 2.0 have none, although 1.6 lies between two that do.
    for (const auto& [screen, fire_x] : {Case{{1024, 768}, 1.009f},
                                         {{1440, 960}, 1.009f},
                                         {{1280, 720}, 0.997f},
                                         {{1280, 800}, std::nullopt},
                                         {{1440, 720}, std::nullopt}}) {
        SCOPED_TRACE(screen.aspect());
        test_host.screen = screen;
        visit();
        tap("btn_options");
        tap("btn_layout");
        tap("btn_preset");
        EXPECT_EQ(SaveLoadData::exist("ui_panelbalas_y"), fire_x.has_value());
        // Without a preset the key is absent and the load falls back to 0, which value_or(0)
        // matches.
        EXPECT_FLOAT_EQ(SaveLoadData::loadFloat("btn_fire_x"), fire_x.value_or(0));
        // Also clears the way for the next case, which would otherwise find the places saved by
        // this one.
        tap("hud_layout/tools/btn_reset");
        EXPECT_FALSE(SaveLoadData::exist("btn_fire_x"));
    }
}

TEST_F(MainMenu, AControlThatThePresetLeavesOnAnotherCanBeTakenOffButPutOnNoOther) {
    test_host.screen = {1280, 720};
    visit();
    tap("btn_options");
    tap("btn_layout");
    tap("btn_preset");
    const std::vector<Ref<UIDragPosition>> controls = find_components<UIDragPosition>();
    const auto meeting = [&] {
        std::set<std::pair<std::string, std::string>> pairs;
        for (const Ref<UIDragPosition>& one : controls) {
            for (const Ref<UIDragPosition>& other : controls) {
                // The comparison of names skips a control paired with itself and enters each pair
                // once, in alphabetical order, as in btn_slider before ui_panelbalas.
                if (one->ui_name < other->ui_name && !one->extent().overlap(other->extent()).is_empty())
                    pairs.emplace(one->ui_name, other->ui_name);
            }
        }
        return pairs;
    };
    const auto left_by_preset = meeting();
    EXPECT_TRUE(left_by_preset.contains({"btn_slider", "ui_panelbalas"}));
    drag(spot_of("btn_slider/handle"), {900, -500});
    // The overlaps after the drag must be a subset of those before it: a pair may vanish, but none
    // may be added.
    for (const auto& pair : meeting())
        EXPECT_TRUE(left_by_preset.contains(pair)) << pair.first << " " << pair.second;
}

TEST_F(MainMenu, ThePictureSwitchesStartOffTakeEffectAtOnceAndHoldAfterARestart) {
    const auto start_up = [&] {
        load_scene("intro0");
        run(0.3);
    };
    const auto spent_on = [] {
        const RenderBudget& budget = render_system().budget;
        return std::pair(budget.live_shadows, budget.lens_effects);
    };
    start_up();
    EXPECT_EQ(spent_on(), std::pair(false, false));
    visit();
    tap("btn_options");
    tap("shadows");
    EXPECT_EQ(spent_on(), std::pair(true, false));
    tap("fov");
    EXPECT_EQ(spent_on(), std::pair(true, true));
    // Switched off again so that the two settings differ at the restart. A start that turned both
    // on, or both off, would then be noticed.
    tap("fov");
    restart();
    start_up();
    EXPECT_EQ(spent_on(), std::pair(true, false));
}

TEST_F(MainMenu, TheOptionsBottomRowLeavesNoGapAndMakesRoomToApplyALanguage) {
    visit();
    tap("btn_options");
    // Gathers the x of the buttons that are visible, in the fixed order of the list, so a hidden
    // button leaves no entry.
    const auto row = [] {
        std::vector<float> places;
        for (const char* button : {"btn_layout", "btn_credits", "btn_reset", "btn_apply"}) {
            if (const Ref<Object> shown = find_object(button); shown && shown->is_active())
                places.push_back(shown->local_position().x);
        }
        return places;
    };
    step(1);
    EXPECT_THAT(row(), testing::ElementsAre(-87, 0, 87));
    tap("language/less");
    step(1);
    // The row keeps its ends at -87 and 87 and shares out the 174 between them: three buttons
    // stand 87 apart, four stand 58 apart.
    EXPECT_THAT(row(), testing::ElementsAre(-87, -29, 29, 87));
}

TEST_F(MainMenu, ARatingIsAskedForAfterTenMinutesUntilItIsGiven) {
    visit();
    EXPECT_FALSE(is_shown("btn_rate"));
    test_host.clock += 11 * 60;
    visit();
    tap("btn_rate");
    // A whole day is far more than the ten minutes, so it is the rating given that keeps the
    // button away.
    test_host.clock += 24 * 3600;
    visit();
    EXPECT_FALSE(is_shown("btn_rate"));
}

TEST_F(MainMenu, ASignInThatOutlastsItsLimitIsStillRecorded) {
    games_service().is_answering = false;
    const Ref<AchievementsManager> manager = Singleton<AchievementsManager>::Instance();
    const RoutineHandle attempt = manager->run(manager->AuthCoroutine(5));
    // Runs just past the limit of 5 seconds while the service is silent, so the attempt ends
    // without an answer.
    run(5.2);
    EXPECT_TRUE(attempt.has_finished());
    games_service().is_answering = true;
    // The answer comes after the routine has finished, so something other than that routine has to
    // record it.
    step();
    EXPECT_EQ(preferences().get_int("GooglePlay_ManuaLogin"), 1);
}

}  // namespace

}  // namespace ashfall
