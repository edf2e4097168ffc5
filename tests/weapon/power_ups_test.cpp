/*
 * Plays whole missions to see how power-ups behave when they meet each other, a pause, a kill
 * camera or the end of the mission. Effects are started through the buttons, time is run past
 * their end, and the scene is then checked for normal speed. Two speeds matter: the time scale and
 * the animation speed of the persons. A parameterised suite runs the overlaps through one shared
 * check, and the later tests look after stocks, swaps and vehicles.
 */
#include "mission/boxes/secret_box.h"
#include "mission/person/dog.h"
#include "mission/vehicles/driven_car.h"
#include "mission/vehicles/helicopter.h"
#include "platform/animation/animator.h"
#include "platform/animation/path_animator.h"
#include "support/mission_test.h"
#include "weapon/projectiles/bullet_camera.h"

namespace ashfall {
namespace {

class PowerUps : public MissionTest {
protected:
    // Two of each, because some tests use the same power-up twice. They are put on file before the
    // mission begins.
    PowerUps() {
        for (const auto key :
             {save_key::slow_motion, save_key::hollow_bullets, save_key::radar_cells, save_key::dogs})
            SaveLoadData::saveInt(key, 2);
    }

    // A power-up takes two taps: its own button, then the confirmation.
    void use(std::string_view button) {
        tap_when_ready(button);
        tap("btn_yes");
    }

    // Both must be back: a person can be slowed or frozen through its animator alone. Person 0 has
    // to be in the scene still.
    static void expect_normal_speed() {
        EXPECT_EQ(time_scale(), 1);
        EXPECT_EQ(person(0).anim->speed, 1);
    }
};

TEST_F(PowerUps, SlowMotionAndAFreezeMayEndInEitherOrder) {
    begin({zombie(west, far_east, 0.2f)});
    // The two rounds use up the two slow motions in stock.
    for (const bool freeze_ends_first : {true, false}) {
        use("btn_slowmotion");
        EXPECT_EQ(person(0).anim->speed, cinderwake().SpeedSlowMotions);
        scene().freezeAllanimations();
        if (freeze_ends_first) scene().UnfreezeAllanimations();
        // Longer than slow motion lasts. If the freeze was lifted first, the person is back at 1;
        // if not, the end of slow motion must leave the freeze in force, at 0.
        run(22);
        EXPECT_EQ(person(0).anim->speed, freeze_ends_first ? 1 : 0);
        // In the first round nothing is frozen any more, so this also checks that a second
        // unfreezing changes nothing.
        scene().UnfreezeAllanimations();
        expect_normal_speed();
    }
}

TEST_F(PowerUps, SlowMotionAKillCameraAndAPauseLeaveTheSceneAtNormalSpeed) {
    constexpr int has_kill_camera = 178;
    begin({zombie(west), zombie(has_kill_camera)});
    use("btn_slowmotion");
    run(17);
    tap("btn_pause");
    // Slow motion had run for 17 seconds, and 30 more would have ended it. It is still on after
    // the pause, so paused time does not count.
    run(30);
    tap("btn_resume");
    EXPECT_TRUE(sniper().bool_spankys);
    shoot("person1", "head");
    EXPECT_TRUE(is_shown("CameraAction"));
    run(8);
    EXPECT_TRUE(can_tap("btn_fire"));
    expect_normal_speed();
}

// Declared ahead because Overlap points to methods of Overlaps, while Overlaps takes Overlap as
// its parameter.
class Overlaps;

/// One way for the things that slow or stop the scene to overlap.
struct Overlap {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string_view name;
    // The methods pointed to are public because the list of overlaps names them from outside the
    // class.
    void (Overlaps::*play)();
};

/// Person 0 stands and watches; shooting person 1 brings up a kill camera, which is not the winning shot.
class Overlaps : public PowerUps, public testing::WithParamInterface<Overlap> {
public:
    void slow_motion_runs_out_during_a_kill_camera() {
        use("btn_slowmotion");
        // Late enough that the effect is still on when the kill camera starts and runs out within
        // the 6 seconds that follow.
        run(18.5);
        kill_camera();
        EXPECT_TRUE(sniper().bool_spankys);
        run(6);
    }
    void slow_motion_follows_a_kill_camera() {
        kill_camera();
        use("btn_slowmotion");
        run(22);
    }
    void slow_motion_runs_out_behind_the_secret_box() {
        use("btn_slowmotion");
        shoot("secretbox");
        // The effect has to end on time although the secret box covers the scene, which is checked
        // before the box is closed.
        run(22);
        EXPECT_FALSE(sniper().bool_spankys);
        tap_when_ready("btn_close");
    }
    void a_pause_inside_the_radars_freeze() {
        use("btn_radar");
        run(2);
        // The radar must outlast the pause: it has been on for 2 seconds, and the 5 paused ones
        // are not to use it up. The 12 seconds afterwards let it end.
        pause_for(5);
        EXPECT_TRUE(sniper().bool_radar);
        run(12);
    }
    void slow_motion_runs_out_after_a_pause() {
        use("btn_slowmotion");
        // Close to the end of slow motion, so that a clock running on through the pause would end
        // it before the check.
        run(19.5);
        pause_for(3);
        EXPECT_TRUE(sniper().bool_spankys);
        run(3);
    }

protected:
    void kill_camera() {
        shoot("person1", "head");
        EXPECT_TRUE(is_shown("CameraAction"));
    }
    void pause_for(double seconds) {
        tap_when_ready("btn_pause");
        run(seconds);
        tap("btn_resume");
    }
};

TEST_P(Overlaps, LeaveTheSceneAtNormalSpeed) {
    constexpr int has_kill_camera = 178;
    // The third zombie is not shot in any overlap, so the mission is still open at the end.
    begin({zombie(west), zombie(has_kill_camera), zombie(far_east)});
    (this->*GetParam().play)();
    EXPECT_TRUE(run_until([] { return can_tap("btn_fire"); }, 10));
    expect_normal_speed();
    EXPECT_FALSE(is_over());
}

INSTANTIATE_TEST_SUITE_P(
    OfSlowMotionFreezesPausesAndKillCameras, Overlaps,
    testing::Values(
        Overlap{"SlowMotionRunsOutDuringAKillCamera", &Overlaps::slow_motion_runs_out_during_a_kill_camera},
        Overlap{"SlowMotionFollowsAKillCamera", &Overlaps::slow_motion_follows_a_kill_camera},
        Overlap{"SlowMotionRunsOutBehindTheSecretBox", &Overlaps::slow_motion_runs_out_behind_the_secret_box},
        Overlap{"APauseInsideTheRadarsFreeze", &Overlaps::a_pause_inside_the_radars_freeze},
        Overlap{"SlowMotionRunsOutAfterAPause", &Overlaps::slow_motion_runs_out_after_a_pause}),
    [](const testing::TestParamInfo<Overlap>& info) { return std::string(info.param.name); });

TEST_F(PowerUps, TheRadarKeepsAForbiddenSwapHidden) {
    lent_weapon = WeaponId::marksman_rifle;
    begin({zombie(west)});
    use("btn_radar");
    run(1);
    EXPECT_EQ(person(0).anim->speed, 0);
    // A second tap on the same button ends the radar early. Firing comes back with it, but the
    // swap button must stay hidden while this weapon is lent.
    tap("btn_radar");
    run(1);
    EXPECT_TRUE(can_tap("btn_fire"));
    EXPECT_FALSE(is_shown("btn_swap"));
    expect_normal_speed();
}

TEST_F(PowerUps, ADogIsSpentWithNoTargetAndLeavesACorpseAlone) {
    begin({zombie(west, east, 0.3f), human(up_the_avenue), zombie(far_east)});
    run(2);
    use("btn_dogs");
    // The target dies after the dog has set out. The dog must not be leaving yet 6 seconds later.
    person(0).activaBody(1000, 1, {}, {}, {}, 0);
    run(6);
    EXPECT_FALSE(find_component<dogControl>()->irse);
    run(30);  // The corpse that it was sent after is gone by now.

    // With person 0 dead and this one marked so, only the human is left. The second dog finds no
    // target but is taken from the stock all the same, which goes from 2 to 0.
    person(2).isdead = true;
    use("btn_dogs");
    EXPECT_EQ(scene().dogs_controls.size(), 1u);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::dogs), 0);
}

TEST_F(PowerUps, AGiftOfDogsHoldsTheStockOnFileAndAsksToUseOne) {
    begin({zombie(west)});
    // The count goes from 8 down to 1, so the sniper must take over the number on file, not add to
    // the one it holds.
    for (const int stored : {8, 1}) {
        SaveLoadData::saveInt(save_key::dogs, stored);
        sniper().add_dogs_from_fb();
        EXPECT_EQ(sniper().dogs, stored);
        EXPECT_TRUE(is_shown("ui_aceptar_powerup"));
        tap("btn_no");
    }
}

TEST_F(PowerUps, MissilesForALentLauncherAreNotThePlayersOwn) {
    SaveLoadData::saveInt(save_key::missiles, 9);
    // Both purses are full, so the purchase succeeds whichever of them the price is in.
    for (const auto purse : {save_key::money, save_key::gold}) SaveLoadData::saveInt(purse, 100'000);
    lent_weapon = WeaponId::missile_launcher;
    begin({zombie(up_the_avenue)});
    run(2);
    shoot("secretbox");
    run(8);
    EXPECT_TRUE(can_tap("btn_zoom"));  // It was the last missile, and fired zoomed.

    tap("btn_fire");
    tap("btn_buy");
    // The three rounds bought go to the lent launcher, and the 9 on file stay as they were.
    EXPECT_EQ(label_of("rounds"), "3/-");
    EXPECT_EQ(SaveLoadData::loadInt(save_key::missiles), 9);
}

TEST_F(PowerUps, ASwapNeitherCopiesAMissileNorOvertakesOne) {
    SaveLoadData::saveInt(save_key::missiles, 2);
    equip(WeaponId::starter_primary, WeaponId::missile_launcher);
    begin({zombie(up_the_avenue)});
    // An odd number of swaps puts the launcher in hand and an even one puts it away, so the
    // missiles found go 1, 0, 1. A copy left behind by a swap would raise the count.
    for (int swaps = 1; swaps <= 3; ++swaps) {
        tap("btn_swap");
        run(1);
        EXPECT_EQ(std::ssize(find_components<BulletwithCam>()), swaps % 2);
    }
    tap("btn_fire");
    run(0.2);
    // Called directly, past the button, while the missile is in the air. The swap must be refused,
    // so the launcher stays selected.
    sniper().swap_weapon();
    EXPECT_EQ(weapons_manager().id_arma_selected, WeaponId::missile_launcher);
}

TEST_F(PowerUps, AMissionThatEndsBehindTheSecretBoxStaysOver) {
    begin({zombie(far_east)});
    run(2);
    shoot("secretbox");
    run(1);
    // The mission ends while the box is open, and closing the box must not set play going again.
    sniper().final(false);
    tap("btn_close");
    EXPECT_TRUE(is_over());
}

TEST_F(PowerUps, VehiclesFallBackOnTheirFirstPathAndSlowDownWithTheScene) {
    // No path has this number, so both vehicles take their first one; for the helicopter that is
    // the front of its list.
    helicopter = car = 9;
    begin({zombie(far_east)});
    const PathAnimator& flight = *find_component<HelicopterController>()->helicopter_path.front();
    const Object& pickup = find_component<AICar>()->object();
    // x is the helicopter's progress along its path and y the distance that the car has moved,
    // both over the same 2 seconds.
    const auto covered_in_two_seconds = [&] {
        const std::pair before{flight.progress(), pickup.position()};
        run(2);
        return Vec2(flight.progress() - before.first, distance(pickup.position(), before.second));
    };
    run(3);
    const Vec2 normal = covered_in_two_seconds();
    use("btn_slowmotion");
    const Vec2 slowed = covered_in_two_seconds();
    // The flight runs at exactly a quarter of its pace. The car covers less than a quarter, so
    // only an upper limit is set for it.
    EXPECT_NEAR(slowed.x * 4, normal.x, 1e-3f);
    EXPECT_LT(slowed.y * 4, normal.y);
    // Together with the 2 seconds measured above, this outlasts slow motion.
    run(20);
    EXPECT_NEAR(covered_in_two_seconds().x, normal.x, 1e-3f);
}

}  // namespace

}  // namespace ashfall
