#include "core/missions/mission_record.h"
#include "core/sample_mission.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "drive/hands.h"
#include "drive/marksman.h"
#include "drive/shortcuts.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "support/engine_test.h"
#include "weapon/controller/weapon_controller.h"
#include "weapon/projectiles/bullet_camera.h"

namespace ashfall {
namespace {

constexpr int pistol = 4;
constexpr int launcher = 5;
constexpr int automatic = 21;
constexpr int crossbow = 22;

// Spawn points of region 1: two side by side, and one well beyond a blast's range of them.
constexpr int here = 148;
constexpr int beside = 149;
constexpr int far_off = 198;

MissionPerson zombie_at(int spawn) {
    return {.start = spawn, .kind = PersonKind::zombie, .is_objective = 1};
}

class Projectiles : public EngineTest {
protected:
    /// Opens a mission whose goal is every zombie, and fires this secondary weapon at its first person.
    void fire(int weapon, const std::vector<MissionPerson>& persons) {
        const int zombies = static_cast<int>(std::ranges::count(persons, 1, &MissionPerson::is_objective));
        const SampleMission mission{.number = 90, .power = 1, .zombies = zombies, .persons = persons};
        write_asset("text/" + mission.file_name(), replace_all(mission.text(), "room3", "room"));
        SaveLoadData::saveInt(save_key::secondary_weapon, weapon);
        SaveLoadData::saveInt(save_key::missiles, 3);
        open_mission(1, MissionType::campaign, mission.number);
        run(4);
        tap("btn_start");
        ASSERT_TRUE(run_until([] { return Cinderwake::status_game == GameStatus::playing; }));
        run(2);
        tap("btn_swap");
        run(1);
        tap("btn_zoom");
        run(1);
        aim_at(*find_object("person0"), "chest");
        tap("btn_fire");
    }

    /// Returns when the blast has stopped growing.
    void launch_missile(const std::vector<MissionPerson>& persons) {
        fire(launcher, persons);
        ASSERT_TRUE(run_until([] { return bool(find_object("MisilTrigger")); }));
        run(1);
    }
};

TEST_F(Projectiles, ABlastThatTakesTheLastZombiesWins) {
    launch_missile({zombie_at(here), zombie_at(beside), {.start = far_off}});
    EXPECT_EQ(Cinderwake::status_game, GameStatus::over);
    EXPECT_TRUE(Cinderwake::iscompleted);
    EXPECT_EQ(Cinderwake::zombies_died, 2);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::missile_kills), 1);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::zombies_killed), 2);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::missiles), 2);
}

TEST_F(Projectiles, ABlastThatTouchesAHumanLosesAndCountsNoKills) {
    launch_missile({zombie_at(here), {.start = beside}});
    EXPECT_EQ(Cinderwake::status_game, GameStatus::over);
    EXPECT_FALSE(Cinderwake::iscompleted);
    EXPECT_TRUE(Cinderwake::has_disparado_humano);
    EXPECT_EQ(Cinderwake::zombies_died, 0);
}

TEST_F(Projectiles, PlayGoesOnAfterABlastAndTheDeadAreNotCountedAgain) {
    launch_missile({zombie_at(here), zombie_at(far_off)});
    run(8);
    EXPECT_EQ(time_scale(), 1);
    tap("btn_fire");
    run(12);
    EXPECT_EQ(SaveLoadData::loadInt(save_key::missiles), 1);
    EXPECT_EQ(Cinderwake::zombies_objetivo, 1);
    EXPECT_EQ(Cinderwake::status_game, GameStatus::playing);
}

class WinningShot : public Projectiles, public testing::WithParamInterface<int> {};

TEST_P(WinningShot, IsFollowedInSlowMotionAndWatchedFromShortOfItsTarget) {
    fire(GetParam(), {zombie_at(here)});
    ASSERT_TRUE(run_until([] { return time_scale() < 1; }, 1));
    const Ref<Camera> view = find_component<BulletFlight>()->object().component_in_children<Camera>();
    const Vec3 target = find_object("person0")->position();
    EXPECT_GT(distance(view->object().position(), target), 30);

    ASSERT_TRUE(run_until([] { return Cinderwake::status_game == GameStatus::over; }));
    EXPECT_TRUE(Cinderwake::iscompleted);
    run(0.2);
    EXPECT_NEAR(distance(view->object().position(), target), 6, 3);
    EXPECT_TRUE(run_until([] { return time_scale() == 1; }, 10));
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, WinningShot, testing::Values(pistol, automatic, crossbow));

}  // namespace
}  // namespace ashfall
