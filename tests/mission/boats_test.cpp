/*
 * Checks that the ferry stays at its mooring until play starts, and that it then sails with those
 * aboard still at their places.
 */
#include "drive/shortcuts.h"
#include "support/mission_test.h"

namespace ashfall {
namespace {

using Boats = MissionTest;

TEST_F(Boats, WaitForPlayAndThenCarryWhoeverStartedAboard) {
    const auto place = [](const char* path) { return find_object(path)->position(); };
    open_mission(2, MissionType::campaign, 91);
    const Vec3 mooring = place("ferry");
    run(5);
    EXPECT_EQ(place("ferry"), mooring);

    tap_when_ready("btn_start");
    run(40);
    // Without this check, the two below could pass on boats that had not left.
    EXPECT_GT(distance(place("ferry"), mooring), 10);
    EXPECT_LT(distance(place("person0"), place("ferry/place3")), 0.6f) << "it walked from the stern";
    EXPECT_LT(distance(place("person1"), place("launch/place1")), 0.1f);
}

}  // namespace
}  // namespace ashfall
