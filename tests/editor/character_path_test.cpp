#include "editor/widgets/character_path.h"

#include <gtest/gtest.h>

namespace ashfall {
namespace {

// A path saved into a character's fields reads back as it was tapped, whatever its length, so that an
// edit reopens the same path in both editors.
TEST(CharacterPath, APathSavedReadsBackAsItWasTapped) {
    const std::vector<std::vector<int>> paths{{7}, {7, 9}, {7, 8, 9}, {7, 8, 3, 9}, {7, 8, 3, 4, 9}};
    for (const std::vector<int>& path : paths) {
        const MissionPerson zombie = with_path(MissionPerson{.kind = PersonKind::zombie}, path);
        EXPECT_EQ(path_of(zombie), path) << path.size();
        EXPECT_EQ(zombie.is_objective, 1);
    }
}

// A character that walks gets the least delays that let it move; one that stands keeps none but its
// rise, which a lying zombie needs wherever it is.
TEST(CharacterPath, ASavedCharacterGetsTheDelaysItNeedsToMove) {
    const MissionPerson walker = with_path(MissionPerson{}, {4, 5});
    EXPECT_EQ(walker.speed, 0.5f);
    EXPECT_EQ(walker.walk_delay, 0.1f);
    EXPECT_EQ(walker.is_objective, 0);
    const MissionPerson lying = with_path(MissionPerson{.kind = PersonKind::lying}, {4});
    EXPECT_EQ(lying.speed, 0);
    EXPECT_EQ(lying.rise_delay, 0.1f);
    EXPECT_EQ(lying.target, 0);
}

TEST(CharacterPath, ObjectivesKeepWithinTheCharacters) {
    struct Case {
        int zombies, humans;
        bool newzombie;
        int objective, permitted, want_objective, want_permitted;
    };
    for (const Case& c : {Case{3, 2, true, 1, 1, 3, 1}, Case{3, 2, false, 2, 5, 2, 2},
                          Case{3, 0, false, 0, 0, 3, 0}, Case{1, 4, false, 4, 0, 1, 1}}) {
        int objective = c.objective, permitted = c.permitted;
        hold_objectives(c.zombies, c.humans, c.newzombie, objective, permitted);
        EXPECT_EQ(objective, c.want_objective) << c.zombies << c.humans;
        EXPECT_EQ(permitted, c.want_permitted) << c.zombies << c.humans;
    }
}

}  // namespace
}  // namespace ashfall
