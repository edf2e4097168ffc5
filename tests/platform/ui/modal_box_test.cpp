/*
 * Opens, closes and destroys overlapping modal boxes and checks after each change which one the
 * player can read and tap. The box with the highest canvas order wins, and among equal orders the
 * one opened last. Tests change the scene through show, which also steps, and read the result with
 * in_sight.
 */
#include "drive/eyes.h"
#include "drive/hands.h"
#include "platform/base/text.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

/// Three boxes, each with a word and a button, and a screen that is no box.
class ModalBoxes : public EngineTest {
protected:
    // Shop and rank share order 50 so that a tie can be tested, and gift lies below them at 40.
    // The menu's canvas has no ModalBox, so the boxes must leave it alone.
    ModalBoxes() {
        load(R"(
object ui
  object screen
    Canvas order=10
    object menu
      Text text="MENU" size=10
  object gift hidden
    Canvas order=40
    ModalBox
    object gift_button
      Sprite size=40,20
      TouchArea
      Text text="GIFT" size=10
  object shop hidden
    Canvas order=50
    ModalBox
    object shop_button
      Sprite size=40,20
      TouchArea
      Text text="SHOP" size=10
  object rank hidden
    Canvas order=50
    ModalBox
    object rank_button
      Sprite size=40,20
      TouchArea
      Text text="RANK" size=10
)");
        step();
    }

    void show(std::string_view box, bool shown) {
        find_object(format("ui/{}", box))->set_active(shown);
        step();
    }

    /// The boxes whose word and button the player has.
    std::string in_sight() {
        // The result follows the order of the list below, not the order in which the boxes are
        // stacked.
        std::string seen;
        for (const std::string_view box : {"gift", "shop", "rank"}) {
            const bool sees = sees_text(box == "gift" ? "GIFT" : box == "shop" ? "SHOP" : "RANK");
            // Word and button must agree: a box that is drawn but cannot be tapped, or the
            // reverse, fails here, although the returned string goes by the word alone.
            EXPECT_EQ(sees, can_tap(format("{}_button", box))) << box;
            if (sees) seen += seen.empty() ? box : format(" {}", box);
        }
        return seen;
    }
};

TEST_F(ModalBoxes, OnlyTheBoxInFrontShowsAndTheOneBehindComesBackWhenItCloses) {
    show("gift", true);
    EXPECT_EQ(in_sight(), "gift");
    show("shop", true);
    EXPECT_EQ(in_sight(), "shop") << "a higher order opens over it";
    EXPECT_TRUE(sees_text("MENU")) << "a screen that is no box stays";
    show("rank", true);
    EXPECT_EQ(in_sight(), "rank") << "of equal orders the last one opened is in front";
    // Shop is open but behind rank, so closing it must not disturb the box in front.
    show("shop", false);
    EXPECT_EQ(in_sight(), "rank");
    show("rank", false);
    EXPECT_EQ(in_sight(), "gift");
    show("gift", false);
    EXPECT_EQ(in_sight(), "");
}

TEST_F(ModalBoxes, ABoxThatOpensBehindWaitsAndOneThatIsDestroyedUncoversTheRest) {
    show("shop", true);
    show("gift", true);
    EXPECT_EQ(in_sight(), "shop") << "a lower order stays behind, though it opened last";
    // Shop is destroyed while still open, without being hidden first, so its going must itself
    // uncover gift.
    find_object("ui/shop")->destroy();
    step();
    EXPECT_EQ(in_sight(), "gift");
    // A box closed while it was hidden is drawn again when it next opens.
    show("rank", true);
    show("gift", false);
    show("rank", false);
    show("gift", true);
    EXPECT_EQ(in_sight(), "gift");
}

}  // namespace
}  // namespace ashfall
