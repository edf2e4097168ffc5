#include "platform/ui/atlas.h"

#include "platform/host/offscreen_context.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using AtlasTest = EngineTest;

TEST_F(AtlasTest, ABackdropLeavesTheSharedPageToTheSmallPictures) {
    OffscreenContext::shared(64, 64);
    Atlas atlas(4);
    const AtlasPatch first = atlas.add(Image(100, 60, 4));
    const AtlasPatch backdrop = atlas.add(Image(1920, 800, 4));
    const AtlasPatch second = atlas.add(Image(100, 60, 4));

    EXPECT_EQ(first.page, second.page);
    EXPECT_NE(backdrop.page, first.page);
    EXPECT_EQ(backdrop.page->width(), 1920);
    EXPECT_EQ(backdrop.page->height(), 800);
    // The whole texture, but for half a pixel at each edge, which filtering would take from outside.
    EXPECT_FLOAT_EQ(backdrop.area.min.x, 0.5f / 1920);
    EXPECT_FLOAT_EQ(backdrop.area.max.x, 1919.5f / 1920);
    EXPECT_FLOAT_EQ(backdrop.area.min.y, 799.5f / 800);
    EXPECT_FLOAT_EQ(backdrop.area.max.y, 0.5f / 800);
    // Side by side, not on top of each other.
    EXPECT_GE(second.area.min.x, first.area.max.x);
}

}  // namespace
}  // namespace ashfall
