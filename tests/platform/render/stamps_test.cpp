#include <gtest/gtest.h>

#include "platform/math/vector.h"
#include "platform/render/patterns.h"

namespace ashfall {
namespace {

// A large round stamp is drawn only within its outline, which is right only if every texel that linear
// filtering can read from a point cut away is empty. Points within a texel of a texel's centre read it.
TEST(Stamps, NothingIsPaintedWhereTheirOutlinesAreCutAway) {
    constexpr int size = 64;
    constexpr float texel = 2.0f / size;
    const Image sheet = paint_stamps();
    ASSERT_EQ(sheet.width, size * static_cast<int>(stamp_names.size()));
    for (std::size_t index = 0; index < stamp_names.size(); ++index) {
        const Stamp stamp = static_cast<Stamp>(index);
        const StampOutline outline = outline_of(stamp);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (*sheet.at(static_cast<int>(index) * size + x, y) == 0) continue;
                SCOPED_TRACE(::testing::Message() << stamp_names[index] << " at " << x << ", " << y);
                // The sheet's stamps lie side by side, so none may bleed into its neighbour's corners.
                EXPECT_TRUE(x > 0 && x < size - 1);
                if (!outline.round) continue;
                const Vec2 middle = (Vec2(x, y) + 0.5f) * texel - 1.0f;
                const Vec2 nearest = glm::max(abs(middle) - texel, Vec2(0));
                const Vec2 furthest = abs(middle) + texel;
                EXPECT_LE(std::max(furthest.x, furthest.y), outline.outer);
                EXPECT_LE((furthest.x + furthest.y) / std::sqrt(2.0f), outline.outer);
                if (outline.hole > 0) {
                    EXPECT_GT(length(nearest), outline.hole);
                }
            }
        }
    }
}

}  // namespace
}  // namespace ashfall
