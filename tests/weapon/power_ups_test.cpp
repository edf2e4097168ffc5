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
    PowerUps() {
        for (const auto key :
             {save_key::slow_motion, save_key::hollow_bullets, save_key::radar_cells, save_key::dogs})
            SaveLoadData::saveInt(key, 2);
    }

    void use(std::string_view button) {
        tap_when_ready(button);
        tap("btn_yes");
    }

    static void expect_normal_speed() {
        EXPECT_EQ(time_scale(), 1);
        EXPECT_EQ(person(0).anim->speed, 1);
    }
};

TEST_F(PowerUps, SlowMotionAndAFreezeMayEndInEitherOrder) {
    begin({zombie(west, far_east, 0.2f)});
    for (const bool freeze_ends_first : {true, false}) {
        use("btn_slowmotion");
        EXPECT_EQ(person(0).anim->speed, Cinderwake::SpeedSlowMotions);
        scene().freezeAllanimations();
        if (freeze_ends_first) scene().UnfreezeAllanimations();
        run(22);
        EXPECT_EQ(person(0).anim->speed, freeze_ends_first ? 1 : 0);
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
    run(30);
    tap("btn_resume");
    EXPECT_TRUE(sniper().bool_spankys);
    shoot("person1", "head");
    EXPECT_TRUE(is_shown("CameraAction"));
    run(8);
    EXPECT_TRUE(can_tap("btn_fire"));
    expect_normal_speed();
}

TEST_F(PowerUps, TheRadarKeepsAForbiddenSwapHidden) {
    lent_weapon = WeaponId::marksman_rifle;
    begin({zombie(west)});
    use("btn_radar");
    run(1);
    EXPECT_EQ(person(0).anim->speed, 0);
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
    person(0).activaBody(1000, 1, {}, {}, {}, 0);
    run(6);
    EXPECT_FALSE(find_component<dogControl>()->irse);
    run(30);  // The corpse that it was sent after is gone by now.

    person(2).isdead = true;
    use("btn_dogs");
    EXPECT_EQ(scene().dogs_controls.size(), 1u);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::dogs), 0);
}

TEST_F(PowerUps, AGiftOfDogsNeverLowersTheStock) {
    SaveLoadData::saveInt(save_key::dogs, 8);
    begin({zombie(west)});
    sniper().add_dogs_from_fb();
    EXPECT_EQ(sniper().dogs, 8);
}

TEST_F(PowerUps, MissilesForALentLauncherAreNotThePlayersOwn) {
    SaveLoadData::saveInt(save_key::missiles, 9);
    for (const auto purse : {save_key::money, save_key::gold}) SaveLoadData::saveInt(purse, 100'000);
    lent_weapon = WeaponId::missile_launcher;
    begin({zombie(up_the_avenue)});
    run(2);
    shoot("secretbox");
    run(8);
    EXPECT_TRUE(can_tap("btn_zoom"));  // It was the last missile, and fired zoomed.

    tap("btn_fire");
    tap("btn_buy");
    EXPECT_EQ(label_of("rounds"), "3/-");
    EXPECT_EQ(SaveLoadData::loadInt(save_key::missiles), 9);
}

TEST_F(PowerUps, ASwapNeitherCopiesAMissileNorOvertakesOne) {
    SaveLoadData::saveInt(save_key::missiles, 2);
    equip(WeaponId::starter_primary, WeaponId::missile_launcher);
    begin({zombie(up_the_avenue)});
    for (int swaps = 1; swaps <= 3; ++swaps) {
        tap("btn_swap");
        run(1);
        EXPECT_EQ(std::ssize(find_components<BulletwithCam>()), swaps % 2);
    }
    tap("btn_fire");
    run(0.2);
    sniper().swap_weapon();
    EXPECT_EQ(WeaponsManager::id_arma_selected, WeaponId::missile_launcher);
}

TEST_F(PowerUps, AMissionThatEndsBehindTheSecretBoxStaysOver) {
    begin({zombie(far_east)});
    run(2);
    shoot("secretbox");
    run(1);
    sniper().final(false);
    tap("btn_close");
    EXPECT_TRUE(is_over());
}

TEST_F(PowerUps, VehiclesFallBackOnTheirFirstPathAndSlowDownWithTheScene) {
    helicopter = car = 9;
    begin({zombie(far_east)});
    const PathAnimator& flight = *find_component<HelicopterController>()->helicopter_path.front();
    const Object& pickup = find_component<AICar>()->object();
    const auto covered_in_two_seconds = [&] {
        const std::pair before{flight.progress(), pickup.position()};
        run(2);
        return Vec2(flight.progress() - before.first, distance(pickup.position(), before.second));
    };
    run(3);
    const Vec2 normal = covered_in_two_seconds();
    use("btn_slowmotion");
    const Vec2 slowed = covered_in_two_seconds();
    EXPECT_NEAR(slowed.x * 4, normal.x, 1e-3f);
    EXPECT_LT(slowed.y * 4, normal.y);
    run(20);
    EXPECT_NEAR(covered_in_two_seconds().x, normal.x, 1e-3f);
}

}  // namespace

}  // namespace ashfall
