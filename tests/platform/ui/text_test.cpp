/*
 * Checks text from its bytes to its pixels: decoding UTF-8, fitting lines into a box, reading
 * colour codes and rendering glyphs. The drawing tests then capture whole frames and probe single
 * pixels, to show that hierarchy, clipping and canvas order hold and that similar quads share
 * draws. Those tests set the host's screen and the offscreen context to the same size before
 * loading a scene, as their pixel positions count from the middle of a 400 by 200 frame.
 */
#include "platform/base/utf8.h"
#include "platform/host/offscreen_context.h"
#include "platform/render/render_system.h"
#include "platform/ui/font.h"
#include "platform/ui/text_layout.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using TextLayoutTest = EngineTest;

TEST_F(TextLayoutTest, AnyTextStaysInsideItsBox) {
    struct Case {
        std::string text;
        TextFormat format;
        int lines;
        bool shrinks;
        bool splits_a_word = false;
    };
    // A long word shrinks before it is split: "Energieauffüllung" gets smaller and stays on one
    // line, while "Donaudampfschiff", in a narrower box, keeps its size and is split in two.
    // Chinese text may break between characters without counting as a split word.
    const std::vector<Case> cases{{"Short", {.box = {60, 20}}, 1, false},
                                  {"Geschwindigkeitsbegrenzung", {.box = {60, 20}}, 1, true},
                                  {"Убейте всех зомби", {.box = {50, 40}, .wrap = true}, 2, false},
                                  {"Energieauffüllung", {.box = {55, 40}, .wrap = true}, 1, true},
                                  {"個人情報保護方針に同意", {.box = {50, 0}, .wrap = true}, 2, false},
                                  {"Donaudampfschiff", {.box = {40, 0}, .wrap = true}, 2, false, true},
                                  {"ПРОВЕРИТЬ", {.size = 12, .box = {21, 12}, .wrap = true}, 2, true, true},
                                  {"one\n\nthree", {.box = {60, 12}}, 3, true}};
    for (const Case& row : cases) {
        const TextLayout layout = lay_out_text(row.text, Font::named("body"), row.format);
        EXPECT_LE(layout.extent.x, row.format.box.x) << row.text;
        // A box height of 0 sets no limit, so only the width is checked for such rows.
        EXPECT_TRUE(row.format.box.y == 0 || layout.extent.y <= row.format.box.y) << row.text;
        EXPECT_EQ(layout.lines, row.lines) << row.text;
        EXPECT_EQ(layout.size < row.format.size, row.shrinks) << row.text;
        EXPECT_EQ(layout.splits_a_word, row.splits_a_word) << row.text;
        EXPECT_EQ(layout.missing_characters, 0) << row.text;
        // Only lines with ink have an entry: "one\n\nthree" has three lines, but its empty middle
        // one leaves two.
        EXPECT_EQ(std::ssize(layout.line_inks), layout.lines - (row.text.starts_with("one") ? 1 : 0))
            << row.text;
    }
}

TEST_F(TextLayoutTest, ColourCodesAreReadOnlyWhenAskedForAndWellFormed) {
    const std::string text = "a^5b^cf00fc^cxy";
    const Font& font = Font::named("body");
    // Without the option the codes are plain text. The string is ASCII, so its 15 bytes are 15
    // glyphs.
    EXPECT_EQ(lay_out_text(text, font, {}).glyphs.size(), text.size());

    const std::vector<PlacedGlyph> glyphs = lay_out_text(text, font, {.inline_colors = true}).glyphs;
    // Two codes disappear: ^5 selects gradient 5, and ^cf00f gives red, green, blue and alpha one
    // hex digit each. The last one, ^cxy, has no hex digits after the c and stays as text, which
    // leaves a, b, c, ^, c, x and y.
    ASSERT_EQ(glyphs.size(), 7u);
    EXPECT_FALSE(glyphs[0].ink.gradient);
    EXPECT_EQ(glyphs[1].ink.gradient, 5);
    EXPECT_EQ(glyphs[2].ink.color, (Color{1, 0, 0, 1}));
}

TEST_F(TextLayoutTest, GlyphsRenderedTogetherAreThoseRenderedOneByOne) {
    // Of several fonts, one of them falling back for the characters it lacks, and one glyph twice.
    std::vector<const Glyph*> glyphs;
    for (const char* name : {"body", "heading", "bold"}) {
        for (const char32_t character : from_utf8("Ashfall, zombies! 9.99 個人情報 Ж")) {
            glyphs.push_back(&Font::named(name).glyph(character));
        }
    }
    glyphs.push_back(glyphs.front());
    const std::vector<DistanceField> together = Font::render_all(glyphs);
    // Results are matched to glyphs by index, so the repeated glyph needs an entry of its own.
    ASSERT_EQ(together.size(), glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const DistanceField alone = glyphs[i]->font->render(*glyphs[i]);
        SCOPED_TRACE(i);
        EXPECT_EQ(together[i].pixels, alone.pixels);
        EXPECT_EQ(std::tie(together[i].width, together[i].height, together[i].left, together[i].top),
                  std::tie(alone.width, alone.height, alone.left, alone.top));
    }
    // "Ashfall," fills indices 0 to 7, so index 8 is the first space.
    EXPECT_TRUE(together[8].pixels.empty());  // The space has no ink.
    EXPECT_FALSE(together[0].pixels.empty());
}

TEST(Utf8, BrokenSequencesCostOneCharacterEach) {
    // These four characters take one, two, three and four bytes, so each length of sequence makes
    // the round trip.
    EXPECT_EQ(to_utf8(from_utf8("aé€😀")), "aé€😀");
    // A stray continuation byte gives one replacement character, and so does a three-byte sequence
    // cut off after two bytes. The z between them survives.
    EXPECT_EQ(from_utf8("\x80z\xE2\x82"), U"\uFFFDz\uFFFD");
}

using WidgetDrawing = EngineTest;

TEST_F(WidgetDrawing, FollowsTheHierarchyTheClipsAndTheCanvases) {
    test_host.screen = {400, 200};
    OffscreenContext::shared(400, 200);
    load(R"(
object world at=0,0,-50
  Camera orthographic
object screen
  Canvas order=1
  object early hidden
    Sprite size=40 color=#ff0000
  object late at=20,0,0
    Sprite size=40 color=#00ff00
    FillBar value=0.5
  object letter at=-100,0,0
    Text text=Н font=heading size=150 color=#0000ff
object switched_off
  Canvas order=2 disabled
  Sprite size=400
)");
    // Shown last, yet it must be drawn beneath "late", which follows it in the hierarchy.
    find_object("screen/early")->set_active(true);
    const Image frame = render_system().capture();
    // Takes positions from the middle of the frame with y upwards, whereas the rows of the image
    // count downwards.
    const auto color_at = [&](int x, int y) {
        const std::uint8_t* pixel = frame.at(200 + x, 100 - y);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    };
    EXPECT_EQ(color_at(-10, 0), Vec3(1, 0, 0));
    // Both squares cover x=10, and the later one wins. The half-filled bar cuts "late", which
    // spans 0 to 40, down to 0 to 20, so x=30 is black.
    EXPECT_EQ(color_at(10, 0), Vec3(0, 1, 0));
    EXPECT_EQ(color_at(30, 0), Vec3(0));
    // The middle of Н lies on its crossbar, and 30 above that is the gap between its stems.
    EXPECT_EQ(color_at(-100, 0), Vec3(0, 0, 1));
    EXPECT_EQ(color_at(-100, 30), Vec3(0));
}

// A row of buttons is drawn as one run of backs and one of faces, not two draws a button; what overlaps
// keeps its order.
TEST_F(WidgetDrawing, LikeQuadsShareADrawUnlessSomethingBetweenThemOverlaps) {
    test_host.screen = {400, 200};
    OffscreenContext::shared(400, 200);
    load(R"(
object screen
  Canvas
  object left at=-120,0,0
    Sprite size=60 color=#808080
    object face
      Sprite image=kit/plate size=40
  object middle
    Sprite size=60 color=#808080
    object face
      Sprite image=kit/plate size=40
  object right at=120,0,0
    Sprite size=60 color=#808080
    object face
      Sprite image=kit/plate size=40
  object over at=130,0,0
    Sprite size=20 color=#ff0000
)");
    QuadBatch& quads = render_system().shared_graphics().get<QuadBatch>();
    // Discards the draws counted so far, so that the next reading covers this capture alone.
    quads.take_draw_count();
    const Image frame = render_system().capture();
    // One draw for the three backs, one for the three faces and one for the red square. The square
    // has no image, like the backs, but joining their run would put it under the face that it
    // overlaps.
    EXPECT_EQ(quads.take_draw_count(), 3);
    // The red square spans 120 to 140 and the right face 100 to 140, so x=125 lies on both and
    // x=110 on the face alone.
    const std::uint8_t* covered = frame.at(200 + 125, 100);
    EXPECT_EQ(Vec3(covered[0], covered[1], covered[2]), Vec3(255, 0, 0));
    const std::uint8_t* face = frame.at(200 + 110, 100);
    EXPECT_NE(Vec3(face[0], face[1], face[2]), Vec3(128, 128, 128));
}

}  // namespace
}  // namespace ashfall
