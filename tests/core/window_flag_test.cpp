/*
 * Checks that the shared flag for an open window follows what is really on screen. A window sets
 * or clears the flag itself; on the following step the tracker corrects it from the visible boxes
 * and from components that asked to hold it. Tests therefore change the scene, step, and then read
 * the flag.
 */
#include "core/state/window_flag.h"

#include "core/state/game_state.h"
#include "platform/base/text.h"
#include "platform/ui/canvas.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

/// Two boxes over a screen, and a walkthrough that is no box.
constexpr std::string_view screen = R"(
object ui
  object screen
    Canvas order=10
  object gift hidden
    Canvas order=40
    ModalBox
  object shop hidden
    Canvas order=50
    ModalBox
object guide
  Canvas order=20
)";

class WindowFlagTest : public EngineTest {
protected:
    WindowFlagTest() { load(screen); }

    // Also finds hidden boxes, which open() relies on.
    static Ref<Object> box(std::string_view name) { return find_object(format("ui/{}", name)); }

    /// As a window opens: it shows its box and sets the flag.
    void open(std::string_view name) {
        box(name)->set_active(true);
        // Set before the step, so that the tracker sees the box and the flag together; a box seen
        // without the flag does not claim it.
        cinderwake().is_ui_window_opened = true;
        step();
    }

    /// As a window's own button closes it.
    void close(std::string_view name) {
        // Clears the flag even if another box is open, as a window knows only about itself. The
        // step then lets the tracker restore it.
        cinderwake().is_ui_window_opened = false;
        box(name)->set_active(false);
        step();
    }

    static bool flag() { return cinderwake().is_ui_window_opened; }
};

TEST_F(WindowFlagTest, AWindowThatClosesByAnyPathTakesTheFlagWithIt) {
    struct Row {
        std::string_view path;
        std::function<void()> close;
    };
    // Only the first path clears the flag itself; in the others the tracker has to notice that the
    // box is gone.
    const std::vector<Row> rows{
        {"its button", [this] { close("gift"); }},
        {"hidden by another screen", [] { box("gift")->set_active(false); }},
        {"its screen hidden", [] { find_object("ui")->set_active(false); }},
        {"destroyed", [] { box("gift")->destroy(); }},
        {"a scene load", [this] { load("object next"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // Reloaded for each row, because some paths destroy the box or replace the scene.
        load(screen);
        open("gift");
        step(3);
        EXPECT_TRUE(flag()) << "it holds while the box is open";
        row.close();
        step();
        EXPECT_FALSE(flag());
    }
}

TEST_F(WindowFlagTest, TheBoxesAreRightWhenOneClosesOverAnother) {
    open("gift");
    open("shop");
    close("shop");
    EXPECT_TRUE(flag()) << "the gift is still open behind it";
    close("gift");
    EXPECT_FALSE(flag());

    box("gift")->set_active(true);
    step();
    EXPECT_FALSE(flag()) << "a box that opens without the flag, as a notice does, does not set it";
    // Opening the shop sets the flag while the gift is visible, so from here on the gift holds it
    // too.
    open("shop");
    close("shop");
    EXPECT_TRUE(flag()) << "it was open while the flag was set, so it holds it";
    box("gift")->set_active(false);
    step();
    EXPECT_FALSE(flag());
}

TEST_F(WindowFlagTest, AScreenHoldsItWithoutABoxUntilItLetsGoOrGoes) {
    const Ref<Object> guide = find_object("guide");
    // Any component can be a holder; a canvas is used because the guide has no box.
    Component& holder = *guide->component<Canvas>();
    window_flag().hold(holder);
    step(3);
    EXPECT_TRUE(flag());
    cinderwake().is_ui_window_opened = false;
    step();
    EXPECT_TRUE(flag()) << "a box that clears the flag as it closes does not take the hold with it";

    open("gift");
    window_flag().release(holder);
    // Read without a step: releasing one holder must not drop the flag while a box still claims
    // it.
    EXPECT_TRUE(flag()) << "the gift is open";
    close("gift");
    EXPECT_FALSE(flag());

    window_flag().hold(holder);
    guide->set_active(false);
    step();
    EXPECT_FALSE(flag()) << "a hidden holder holds nothing";
    guide->set_active(true);
    // Held anew after the guide is shown, so that the destroyed case starts from a real hold.
    window_flag().hold(holder);
    guide->destroy();
    step();
    EXPECT_FALSE(flag()) << "nor does a destroyed one";
}

}  // namespace
}  // namespace ashfall
