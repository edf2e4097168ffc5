#include "platform/ui/atlas.h"

#include "platform/host/offscreen_context.h"
#include "platform/render/render_system.h"
#include "platform/ui/painter.h"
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

// The first frame of play would otherwise shrink the icons of the play screen, which the menus showed at
// other sizes. A hidden picture waits until it is shown, unless it is asked for early.
TEST_F(AtlasTest, AScreenBuiltAfterAFrameFindsItsPicturesReadyAtItsFirstFrame) {
    test_host.screen = {400, 200};
    OffscreenContext::shared(400, 200);
    load("object screen\n  Canvas\n");
    render_system().capture();
    SharedGraphics& shared = render_system().shared_graphics();
    const std::size_t before = Painter::pictures_prepared(shared);

    load(R"(
object screen
  Canvas
  object shown at=-60,0,0 scale=0.5
    Sprite image=icon/gold size=40
  object sliced
    Sprite image=kit/panel slice=4 size=60,30
  object scope hidden
    Sprite image=hud/scope size=100 early=true
  object pause hidden
    Sprite image=icon/pause size=20
)");
    EXPECT_EQ(Painter::pictures_prepared(shared), before + 3);
    render_system().capture();
    EXPECT_EQ(Painter::pictures_prepared(shared), before + 3);
    find_object("screen/pause")->set_active(true);
    render_system().capture();
    EXPECT_EQ(Painter::pictures_prepared(shared), before + 4);
}

}  // namespace
}  // namespace ashfall
