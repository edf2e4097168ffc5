/*
 * Pins down the conventions of the space maths by turning named axes and reading angles back:
 * handedness, the order of the three turns, the range of angles and the rounding of halves.
 */
#include "support/matchers.h"

namespace ashfall {
namespace {

TEST(Space, IsLeftHandedWithPositivePitchLookingDown) {
    EXPECT_THAT(from_euler({0, 90, 0}) * axis::forward, is_near(axis::right));
    EXPECT_THAT(from_euler({90, 0, 0}) * axis::forward, is_near(axis::down));
    // Roll comes first and yaw last.
    EXPECT_THAT(from_euler({90, 90, 90}) * axis::right, is_near(axis::right));
}

TEST(Space, AnglesReadBackWithinOneTurn) {
    EXPECT_THAT(to_euler(from_euler({-10, -80, 30})), is_near({350, 280, 30}));
    // Looking straight down, yaw and roll turn about the same line, so the whole turn must be read
    // back as yaw.
    EXPECT_THAT(to_euler(from_euler({90, 40, 0})), is_near({90, 40, 0}, 0.05f));
    for (float yaw = 1; yaw < 360; yaw += 7)
        EXPECT_THAT(to_euler(from_euler({0, yaw, 0})), is_near({0, yaw, 0}));
}

TEST(Space, LookingAnywhereGivesARotation) {
    EXPECT_EQ(look_rotation({}), Quat());
    for (const Vec3& direction : {axis::up, axis::down, -axis::forward, Vec3(1, 2, 3)}) {
        EXPECT_THAT(look_rotation(direction) * axis::forward, is_near(normalized(direction)));
    }
    // The up direction given is the direction of looking itself, which leaves the roll open.
    EXPECT_THAT(look_rotation(axis::right, axis::right) * axis::forward, is_near(axis::right));
}

TEST(Space, HalvesRoundToEven) {
    EXPECT_EQ(round_to_int(2.5f), 2);
    EXPECT_EQ(round_to_int(3.5f), 4);
}

}  // namespace
}  // namespace ashfall
