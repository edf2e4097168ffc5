#include "platform/ui/sprite_image.h"

#include "support/engine_test.h"

namespace ashfall {
namespace {

using SpriteImageTest = EngineTest;

// The scope's picture is decoded while a mission loads, ahead of its first showing; what it shows must not
// depend on that, at any resolution the atlas asks for.
TEST_F(SpriteImageTest, APictureDecodedAheadIsTheSamePicture) {
    const SpriteImage& usual = SpriteImage::named("hud/crosshair");
    for (const int halvings : {0, 2}) {
        SCOPED_TRACE(halvings);
        const SpriteImage ahead("hud/crosshair");
        ahead.decode_ahead();
        const Image expected = usual.load(halvings);
        const Image decoded = ahead.load(halvings);
        EXPECT_EQ(decoded.width, expected.width);
        EXPECT_EQ(decoded.height, expected.height);
        EXPECT_EQ(decoded.pixels, expected.pixels);
        // Once taken, the next load decodes afresh rather than finding nothing.
        EXPECT_EQ(ahead.load(halvings).pixels, expected.pixels);
    }
}

}  // namespace
}  // namespace ashfall
