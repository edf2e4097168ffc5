/*
 * Plays short missions through the MissionTest fixture and checks what shots, reloads, zooming,
 * drags and dialogs leave behind. A test sets up its conditions, opens the mission with begin(),
 * or with brief() where the briefing matters, acts through shots, taps and fingertips, and lets
 * time pass with run() or step(). The results are read from labels, the people in the scene, the
 * save and the state behind cinderwake(), sniper() and weapons_manager(). Some of that state
 * outlives a single mission, so the order of writes around begin() and the value a test ends on
 * both matter.
 */
#include "editor/level_store.h"
#include "mission/cameras/kill_cameras.h"
#include "platform/base/text.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text.h"
#include "support/mission_test.h"

namespace ashfall {
namespace {

using Shooting = MissionTest;

// The high toughness keeps the target alive through all four shots, so the damage can add up: 1,
// 1.75, 2.25 and at last 2.55 times the weapon's power. Four shots out of five rounds leave "1/5".
TEST_F(Shooting, DamageGoesByZoneAndAddsUp) {
    toughness = 1000;
    begin({zombie(middle)});
    float expected = 0;
    for (const auto& [zone, share] :
         {std::pair{"head", 1.0f}, {"chest", 0.75f}, {"belly", 0.5f}, {"limb", 0.3f}}) {
        shoot("person0", zone);
        // The running sum grows inside the macro, which evaluates its arguments once, so each zone
        // adds its share a single time.
        EXPECT_FLOAT_EQ(person(0).damage, expected += share * weapons_manager().selected_actual_power)
            << zone;
        run(2);
    }
    EXPECT_EQ(label_of("rounds"), "1/5");
}

// One kill puts 2 in the save while zombies_died goes up by 1, so the two counts can't be compared
// directly.
TEST_F(Shooting, AKillCountsTwoInTheSaveAndACorpseTakesNoCriticalAlong) {
    begin({zombie(middle), zombie(far_east)});
    shoot("person0", "head");
    run(5);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::zombies_killed), 2);
    EXPECT_EQ(label_of("zombies_left"), "1");

    // At 1 the next telling hit would be the critical one. The shot into the corpse must leave the
    // counter there and must not count a second death.
    cinderwake().lastCriticalHit = 1;
    shoot("person0", "belly");
    EXPECT_EQ(cinderwake().lastCriticalHit, 1);
    EXPECT_EQ(cinderwake().zombies_died, 1);

    person(1).damage_objetive = 1000;
    shoot("person1", "limb");
    EXPECT_FALSE(person(1).isdead);
}

// The crown is measured before the shot, because the neck it is taken from may move once the
// person is hit. Viewport height grows upwards, so a mark must lie above the head by 0.03 and
// below 1, the top edge of the view.
TEST_F(Shooting, AHeadshotsMarkStandsAboveTheHeadAsTheKillCameraSeesIt) {
    constexpr int has_kill_camera = 178;
    begin({zombie(west), zombie(has_kill_camera)});
    const Vec3 crown = person(1).cuello->position() + Vec3(0, 0.35f, 0);
    shoot("person1", "head");
    const Ref<Camera> view = find_component<TriggerBulletCam>()->CameraFromSpawn(has_kill_camera);
    ASSERT_TRUE(view && view->is_enabled());
    // From the start of its rise to its place, the lower edge of its money line.
    constexpr float half_line = 0.33f;
    // The first check comes before any step, so the mark must already be in its bounds on the
    // frame where it appears.
    for (int frame = 0; frame < 20; ++frame, step()) {
        const float head = view->world_to_viewport(crown).y;
        for (const char* part : {"headshot/sign/icon", "headshot/sign/value"}) {
            const float mark =
                view->world_to_viewport(find_object(part)->position() - axis::up * half_line).y;
            EXPECT_GT(mark, head + 0.03f) << part << " in frame " << frame;
            EXPECT_LT(mark, 1) << part << " in frame " << frame;
        }
    }
}

// The sphere sits on the chest in the person layer and takes the shot in its place. Its object is
// called "plate", which matches no zone, so a round is spent, 5 down to 4, but no damage is done.
TEST_F(Shooting, APartThatNamesNoZoneTakesTheShotUnharmed) {
    begin({zombie(middle)});
    const Ref<Object> plate = create_object("plate");
    plate->set_parent(person(0).pecho);
    plate->set_local_position({});
    plate->set_layer(Layer::person);
    plate->add<SphereCollider>().set_radius(0.6f);
    step();

    shoot("plate");
    run(1);
    EXPECT_EQ(person(0).damage, 0);
    EXPECT_FALSE(person(0).isdead);
    EXPECT_EQ(label_of("rounds"), "4/5");
}

// Setting the counter to 1 skips the hits that would otherwise have to come first. The critical
// hit then winds it back to MaxlastCriticalHit, ready for the next count.
TEST_F(Shooting, TheTwentiethTellingHitIsCritical) {
    toughness = 70;
    begin({zombie(middle), zombie(far_east)});
    cinderwake().lastCriticalHit = 1;
    shoot("person0", "chest");
    EXPECT_TRUE(person(0).isdead);
    EXPECT_EQ(cinderwake().lastCriticalHit, cinderwake().MaxlastCriticalHit);
    EXPECT_TRUE(sees_text("CRITICAL HIT"));
}

TEST_F(Shooting, AnAutomaticWeaponKeepsItsRateWhileHeldAndThenReloads) {
    equip(WeaponId::starter_primary, WeaponId::welcome_gift);
    begin({zombie(far_east)});
    tap("btn_swap");
    run(1);
    Fingertip trigger(spot_of("btn_fire"));
    // One shot goes off at the press and one after each of the ten intervals, which makes 11. The
    // tolerance of 1 covers a shot that falls on the far side of a frame.
    run(10 * weapons_manager().time_next_fire[WeaponId::welcome_gift]);
    EXPECT_NEAR(cinderwake().disparos, 11, 1);
    EXPECT_TRUE(run_until([] { return sniper().is_reloading; }));
    // The finger goes up while the reload still runs. Held any longer, it could fire again as soon
    // as the reload ends, and the magazine would no longer be full when it is read.
    trigger.lift();
    EXPECT_TRUE(run_until([] { return !sniper().is_reloading; }));
    EXPECT_EQ(sniper().bullets_remain, weapons_manager().selected_actual_capacity);
}

TEST_F(Shooting, AReloadZoomsOutAndBackAndFreesTheButtonsIfItCannot) {
    toughness = 1000;
    begin({zombie(middle)});
    for (const bool is_blocked : {false, true}) {
        shoot("person0", "limb");
        run(0.2);
        tap("btn_reload");
        run(1);
        EXPECT_FALSE(cinderwake().iszoom);
        // The flag is set once the view has already zoomed out, so it only affects the way back.
        // In the first pass the zoom returns; in the second it stays out, yet both buttons must
        // work again.
        sniper().is_scroll_zooming = is_blocked;
        run(3);
        EXPECT_EQ(cinderwake().iszoom, !is_blocked);
        EXPECT_TRUE(can_tap("btn_fire") && can_tap("btn_zoom"));
    }
}

// The bar stands at one half, so the zoom lies midway between the weapon's own and its weakest,
// which is zoom_min plus 2. A factor of 2 on the camera makes a forgotten multiplier show in the
// field of view, and would also show up in the read-out, which must leave it out.
TEST_F(Shooting, TheZoomBarSetsTheFieldOfViewWithEveryFactorButTheReadOutWithout) {
    begin({zombie(far_east)});
    tap("btn_zoom");
    run(1.5);
    ASSERT_TRUE(cinderwake().iszoom);
    AutoFireCS& controller = sniper();
    controller.multiplicador_cam_rect = 2;
    controller.scrollzoombar->set_value(0.5f);
    controller.scroll_zoom();
    const float weakest = weapons_manager().zoom_min[weapons_manager().id_arma_selected] + 2;
    const float zoom = std::lerp(weapons_manager().selected_actual_zoom, weakest, 0.5f);
    EXPECT_FLOAT_EQ(controller.camaraplayer->field_of_view,
                    2 * cinderwake().multiplier_cam_size_aditional_forzoom *
                        cinderwake().multiplier_cam_size_aditional * zoom);
    EXPECT_EQ(label_of("btn_slider/bar/power"),
              format("{:.1f}x", (cinderwake().zoom_max_value - zoom) * 0.5f));
}

// Two weapons take turns. The first goes from 5 to 4, and the swap shows the second still at 8/8;
// that one drops to 7, and the swap back shows 4/5; the first drops to 3, and the last swap shows
// 7/8.
TEST_F(Shooting, EachWeaponKeepsItsOwnRounds) {
    begin({zombie(far_east)});
    run(1.5);
    for (const char* expected : {"8/8", "4/5", "7/8"}) {
        tap("btn_fire");
        run(0.3);
        tap("btn_swap");
        run(1.5);
        EXPECT_EQ(label_of("rounds"), expected);
    }
}

TEST_F(Shooting, InvertedAimTurnsTheOtherWayFromTheSameView) {
    for (const int direction : {-1, 1}) {  // Ends on the usual aim, for the tests that follow.
        cinderwake().ejes = direction;
        begin({zombie(far_east)});
        EXPECT_NEAR(sniper().player->euler().x, 21, 0.5f);
        drag(screen_center(), {100, 0});
        // Euler angles can read up to 360, so a turn to the left may come back as about 348.8. The
        // signed difference from 0 makes that -11.2, which can be compared with the direction.
        EXPECT_NEAR(angle_difference(0, sniper().player->euler().y), 11.2f * static_cast<float>(direction),
                    0.7f);
    }
}

TEST_F(Shooting, TheViewStopsAtItsLimitsAndASlideStopsBehindADialog) {
    begin({zombie(far_east)});
    // At the 11.2 degrees that a drag of 100 gives, four strokes of 300 would turn the view some
    // 134 degrees. It must stop at 295, which is 65 degrees to the left.
    for (int stroke = 0; stroke < 4; ++stroke) drag(screen_center(), {-300, 0});
    EXPECT_NEAR(sniper().player->euler().y, 295, 1);

    Fingertip finger(spot_of("btn_right"));
    step(3);
    tap("btn_pause");
    // The finger lifts while the dialog is open, so the slide has to end without the button seeing
    // a normal release in play. The check that x is above 1 shows that there was a slide to stop.
    finger.lift();
    const float x = sniper().player->position().x;
    tap_when_ready("btn_resume");
    run(1);
    EXPECT_GT(x, 1);
    EXPECT_FLOAT_EQ(sniper().player->position().x, x);
}

TEST_F(Shooting, AFlyInWithoutItsPathStillHandsTheCamerasBack) {
    player_spawn = 3;
    brief({zombie(far_east)});
    // The path is removed between the briefing and the start: the scene has to exist for it to be
    // found, and the fly-in must not have begun.
    find_object("PathSpawnsCameras/PathCamera3")->destroy();
    tap_when_ready("btn_start");
    run(1);
    EXPECT_TRUE(can_tap("btn_fire"));
    EXPECT_TRUE(sniper().camaraplayer->is_live());
}

// The title mixes Latin and Cyrillic letters, so capitals that work on ASCII alone would fail
// here.
TEST_F(Shooting, ThePlayersOwnLevelIsBriefedByItsTitleInCapitals) {
    cinderwake().MODE_TEST_LOCALMISSION = true;
    server_maps().local_map_selected =
        ServerMaps::mapainfo{.description = "Last stop, Ёлкино", .difficult = 50};
    brief({zombie(far_east)});
    EXPECT_EQ(find_object("briefing")->find_descendant("region")->component<Text>()->text(),
              "LAST STOP, ЁЛКИНО");
}

TEST_F(Shooting, TheSecondStartIsPutAwayOnALevelsFirstTryAndItsButtonNeverShows) {
    for (const int tries : {0, 1}) {
        cinderwake().TryToInitCounter();
        for (int i = 0; i < tries; ++i) cinderwake().TryAddTryToLevel();
        brief({zombie(far_east)});
        const Ref<Object> second =
            find_object("briefing")->find_descendant("Button_StartWithMultiplierContainer");
        ASSERT_TRUE(second);
        run(3.2);
        EXPECT_TRUE(can_tap("btn_start")) << tries;
        // The container and the button inside it are judged by their own flags: the container is
        // active from the second try on, while the button stays inactive in both passes.
        EXPECT_EQ(second->is_active_self(), tries != 0);
        EXPECT_FALSE(second->find_descendant("Button_StartWithMultiplier")->is_active_self());
    }
}

TEST_F(Shooting, ThereIsNoPauseBehindADialogOrOverTheWinningShot) {
    // Sends the game to the background and back, and tells whether that opened the pause dialog.
    // The call in open play must give true, which proves that the two false results come from the
    // dialog and the winning shot.
    const auto background_pauses = [this] {
        engine().set_background(true);
        engine().set_background(false);
        step();
        return is_shown("pause");
    };
    SaveLoadData::saveInt(save_key::slow_motion, 0);
    begin({zombie(middle)});
    tap("btn_slowmotion");
    EXPECT_FALSE(background_pauses());
    tap("btn_close");

    EXPECT_TRUE(background_pauses());
    tap_when_ready("btn_resume");

    shoot("person0", "head");
    EXPECT_FALSE(background_pauses());
}

TEST_F(Shooting, GivingUpLeavesNoSceneModeForTheNextMission) {
    begin({zombie(far_east)});
    // The opening's first mission runs in cutscene mode until its results.
    cinderwake().MODE_CUTSCENE = cinderwake().MODE_BONUS = true;
    tap("btn_pause");
    tap_when_ready("btn_menu");
    step(2);
    EXPECT_FALSE(cinderwake().MODE_CUTSCENE || cinderwake().MODE_BONUS);
    EXPECT_EQ(time_scale(), 1);
}

}  // namespace

}  // namespace ashfall
