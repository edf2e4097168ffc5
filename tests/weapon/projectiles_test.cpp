/*
 * Fires secondary weapons in real missions and checks what the shot does to the outcome, the
 * counters and the camera. Each test goes through one helper that sets the stock, opens the
 * mission, swaps to the weapon and shoots the first person. Missile tests then wait for the blast,
 * while the parameterised suite follows a single winning shot from muzzle to target.
 */
#include "platform/render/camera.h"
#include "support/mission_test.h"
#include "weapon/projectiles/bullet_camera.h"

namespace ashfall {
namespace {

constexpr int pistol = 4;
constexpr int launcher = 5;
constexpr int automatic = 21;
constexpr int crossbow = 22;

class Projectiles : public MissionTest {
protected:
    /// Opens a mission whose goal is every zombie, and fires this secondary weapon at its first person.
    void fire(int weapon, const std::vector<MissionPerson>& persons) {
        // These settings have to come before the mission begins. The weapon under test is equipped
        // second, so it must be swapped in before the shot.
        toughness = 1;
        equip(WeaponId::starter_primary, weapon);
        SaveLoadData::saveInt(save_key::missiles, 3);
        begin(persons);
        tap("btn_swap");
        run(1);
        shoot("person0", "chest");
    }

    /// Returns when the blast has stopped growing.
    void launch_missile(const std::vector<MissionPerson>& persons) {
        fire(launcher, persons);
        // A failed ASSERT leaves only this helper; the calling test goes on and reports its own
        // failures.
        ASSERT_TRUE(run_until([] { return bool(find_object("MisilTrigger")); }));
        run(1);
    }
};

TEST_F(Projectiles, ABlastThatTakesTheLastZombiesWins) {
    launch_missile({zombie(middle), zombie(east), human(up_the_avenue)});
    EXPECT_EQ(cinderwake().status_game, GameStatus::over);
    EXPECT_TRUE(cinderwake().iscompleted);
    EXPECT_EQ(cinderwake().zombies_died, 2);
    // One blast counts once as a missile kill, but both of its victims count as zombies killed. Of
    // the 3 missiles, 2 are left.
    EXPECT_EQ(SaveLoadData::loadInt(save_key::missile_kills), 1);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::zombies_killed), 2);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::missiles), 2);
}

TEST_F(Projectiles, ABlastThatTouchesAHumanLosesAndCountsNoKills) {
    launch_missile({zombie(middle), human(east)});
    EXPECT_EQ(cinderwake().status_game, GameStatus::over);
    EXPECT_FALSE(cinderwake().iscompleted);
    EXPECT_TRUE(cinderwake().has_disparado_humano);
    // The zombie caught in the same blast earns nothing, as the human decides the outcome.
    EXPECT_EQ(cinderwake().zombies_died, 0);
}

TEST_F(Projectiles, PlayGoesOnAfterABlastAndTheDeadAreNotCountedAgain) {
    launch_missile({zombie(middle), zombie(up_the_avenue)});
    run(8);
    EXPECT_EQ(time_scale(), 1);
    tap("btn_fire");
    run(12);
    // Two missiles are gone from 3. One zombie is still wanted, so a corpse touched by the second
    // blast was not subtracted again.
    EXPECT_EQ(SaveLoadData::loadInt(save_key::missiles), 1);
    EXPECT_EQ(cinderwake().zombies_objetivo, 1);
    EXPECT_EQ(cinderwake().status_game, GameStatus::playing);
}

class WinningShot : public Projectiles, public testing::WithParamInterface<int> {};

TEST_P(WinningShot, IsFollowedInSlowMotionAndWatchedFromShortOfItsTarget) {
    fire(GetParam(), {zombie(middle)});
    ASSERT_TRUE(run_until([] { return time_scale() < 1; }, 1));
    const Ref<Camera> view = find_component<BulletFlight>()->object().component_in_children<Camera>();
    // A copy of the position, taken before the hit, so it stays put whatever becomes of the
    // person.
    const Vec3 target = find_object("person0")->position();
    EXPECT_GT(distance(view->object().position(), target), 30);

    ASSERT_TRUE(run_until([] { return cinderwake().status_game == GameStatus::over; }));
    EXPECT_TRUE(cinderwake().iscompleted);
    run(0.2);
    // The camera has come from more than 30 away to between 3 and 9, so it stops short of the
    // target.
    EXPECT_NEAR(distance(view->object().position(), target), 6, 3);
    EXPECT_TRUE(run_until([] { return time_scale() == 1; }, 10));
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, WinningShot, testing::Values(pistol, automatic, crossbow));

}  // namespace
}  // namespace ashfall
