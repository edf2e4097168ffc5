/*
 * Checks how a mission's description becomes people on the map: which body each number gives, what
 * happens to entries the map lacks, and how walkers, waits and danger marks behave in play. The
 * tests fill in MissionPerson records, pass them to begin() or brief(), and read the results
 * through person(n), where n is the record's place in the list. Settings such as the player's
 * spawn or the weapon's power are changed before that call.
 */
#include "mission/person/bodies.h"
#include "platform/render/renderer.h"
#include "support/mission_test.h"

namespace ashfall {
namespace {

// From 7 to 19 the index is the number less two, so 9 gives 7. Numbers 21 and 38 have a template
// of their own, index 0 and three times the toughness.
TEST(Bodies, NumbersChooseTemplateIndexAndToughness) {
    const std::tuple<int, std::string, int, float> cases[] = {
        {2, "character01v2", 0, 1},   {7, "character07", 5, 1},    {9, "character07", 7, 1},
        {19, "character01v2", 17, 1}, {20, "character01v2", 0, 1}, {21, "characterSp21", 0, 3},
        {38, "characterSp38", 0, 3},  {39, "character01v2", 0, 1}};
    for (const auto& [number, name, index, toughness] : cases) {
        const Body body(number);
        EXPECT_EQ(std::tie(body.template_path, body.index, body.toughness),
                  std::tuple("Prefabs/" + name, index, toughness));
    }
}

using Population = MissionTest;

TEST_F(Population, WhatTheMapLacksIsLoggedAndLeftOut) {
    MissionPerson stray = zombie(west, 9000);
    // Two of the three waypoints don't exist on the map. Each wait belongs to the waypoint in the
    // same place, so dropping the first and last must leave the wait of 2 with the middle.
    stray.waypoints = {-1, middle, 9000};
    stray.waits = {1, 2, 3};
    stray.body = 1;
    player_spawn = 77;
    begin({zombie(9000), stray});

    // The first person is left out, yet the second is still number 1: a gap in the list doesn't
    // renumber the others.
    EXPECT_FALSE(find_object("person0"));
    EXPECT_THAT(person(1).spawnIDs, testing::ElementsAre(west, middle));
    EXPECT_THAT(person(1).waittimes, testing::ElementsAre(2));
    // Body number 1 works out as index -1, which is logged and replaced by 0.
    EXPECT_EQ(person(1).cuerpo_id, 0);
    EXPECT_NEAR(sniper().player->position().z, -26, 0.01f);
    EXPECT_TRUE(was_logged("spawn point 9000") && was_logged("player spawn 77") &&
                was_logged("body index -1"));
}

TEST_F(Population, AMissionWithoutZombiesHasNoEstimateAndAWeakWeaponMakesEveryoneTougher) {
    cinderwake().not_recomended_requeriments_weapon = 2;
    weapons_manager().selected_actual_power = 30;
    brief({human(middle)});
    EXPECT_EQ(scene().MaxTimeMission, 0);
    EXPECT_FLOAT_EQ(person(0).damage_objetive, 52.5f);
}

TEST_F(Population, AWalkerWaitsAtItsWaypointAndStopsAtItsTarget) {
    MissionPerson walker = zombie(west, east);
    walker.waypoints = {middle, 0, 0};
    walker.waits = {4, 0, 0};
    MissionPerson never = zombie(far_east, up_the_avenue);
    // A delay of 0 means no walk at all, not a walk at once, so this zombie should still be at its
    // spawn point when the test ends.
    never.walk_delay = 0;
    begin({walker, never});

    ASSERT_TRUE(run_until([] { return person(0).actual_spawnID == middle; }));
    // Half a second short of the wait of 4, so the walker must still be standing.
    run(3.5);
    EXPECT_EQ(person(0).actualspeed, 0);
    ASSERT_TRUE(run_until([] { return person(0).actual_spawnID == east; }));
    EXPECT_LT(distance(person(0).object().position(), scene().spawns[east]->position()), 0.5f);
    EXPECT_LT(distance(person(1).object().position(), scene().spawns[far_east]->position()), 0.1f);
}

TEST_F(Population, AFreezeOrSlowMotionPutsOffAWalkByItsOwnLength) {
    for (const bool by_freeze : {true, false}) {
        MissionPerson walker = zombie(west, east);
        walker.walk_delay = 3;
        begin({walker});
        // One second of the delay passes, four are held up, and the remaining two follow: 1 + 4 +
        // 2 = 7. If the hold didn't count, the walk would be under way by second 5.
        const float began = game_time();
        run(1);
        by_freeze ? scene().freezeAllanimations() : scene().UpdateSpeedAllanimations(true);
        run(4);
        by_freeze ? scene().UnfreezeAllanimations() : scene().UpdateSpeedAllanimations(false);
        run_until([] { return person(0).isActive; });
        EXPECT_NEAR(game_time() - began, 7, 0.2f);
    }
}

TEST_F(Population, AHumanInDangerIsMarkedAndPointedAtWhenOutOfView) {
    begin({human(middle), zombie(west), human(up_the_avenue)});
    // Asks the renderer, because the marks exist as objects even while they aren't drawn.
    const auto is_drawn = [](std::string_view path) {
        return find_object(path)->component_in_children<Renderer>()->is_enabled();
    };
    run(0.5);
    EXPECT_TRUE(is_drawn("warning0"));
    EXPECT_FALSE(is_drawn("warning2"));
    EXPECT_FALSE(is_drawn("danger_arrow"));

    // Aiming at the far human and zooming in takes the one in danger out of view, which is when
    // the arrow has to appear.
    aim_at(person(2).object(), "chest");
    tap("btn_zoom");
    run(1);
    EXPECT_TRUE(is_drawn("danger_arrow"));
    EXPECT_LT(find_object("danger_arrow")->right().x, -0.5f);
}

}  // namespace

}  // namespace ashfall
