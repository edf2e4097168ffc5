/*
 * Drives the widgets of a loaded scene with simulated drags, taps and typing, then checks the
 * widgets' values and what was logged. The fixture loads the "toolkit" scene and steps once before
 * each test body, while the toggle group test writes a scene of its own.
 */
#include "drive/eyes.h"
#include "drive/hands.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picking.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

class Controls : public EngineTest {
protected:
    Controls() {
        load_scene("toolkit");
        step();
    }
};

TEST_F(Controls, DraggingARowScrollsTheListAndClicksNothing) {
    const Ref<ScrollArea> list = find_component<ScrollArea>();
    EXPECT_FALSE(is_reachable(*shown_object("row5").component<Button>())) << "clipped";
    // The drag is long enough to overshoot, so the exact 1 below shows that scrolling stops at the
    // end and that the bar follows the list.
    drag(spot_of("row3"), {0, 1000});
    EXPECT_FALSE(was_logged("clicked"));
    EXPECT_EQ(list->value(), 1);
    EXPECT_EQ(find_component<ScrollBar>()->value(), 1);

    tap("bar");
    // Halfway down, row5, which was clipped at the start, can be reached by the next tap.
    EXPECT_NEAR(list->value(), 0.5f, 0.01f);
    tap("row5");
    EXPECT_TRUE(was_logged("clicked screen/list/rows/row5"));

    // No step follows the change, so the rows must be placed anew within the call itself.
    list->set_content_length(40);
    EXPECT_EQ(shown_object("rows").local_position(), Vec3(0, 30, 0));
}

TEST_F(Controls, TypingCountsCharactersNotBytesAndPressesNoButtons) {
    const Ref<TextInput> name = find_component<TextInput>();
    // Typed before the field is tapped, so it must not end up in the text.
    type_text("lost");
    tap("name");
    type_text("Ё\nжики и я");
    hit_key(Key::backspace);
    hit_key(Key::backspace);
    hit_key(Key::space);
    // Four characters remain after two backspaces, so the field had held six of the nine typed
    // besides the line break. The space key neither adds to the text nor presses the toggle.
    EXPECT_EQ(name->text(), "Ёжик");
    EXPECT_FALSE(find_component<Toggle>()->is_on());

    hit_key(Key::enter);
    type_text("!");
    EXPECT_EQ(name->text(), "Ёжик");
}

TEST_F(Controls, AnchorsFollowTheWindowAndTheDesignAlwaysFits) {
    // The ratios are 4:3, 7:3 and 2:3, so both wide and upright windows are tried.
    for (const ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{2520, 1080}, ScreenSize{600, 900}}) {
        test_host.screen = size;
        step();
        const Ref<Canvas> canvas = find_component<Canvas>();
        const Vec3 corner = canvas->world_to_viewport(shown_object("corner").position());
        EXPECT_LT(distance(Vec2(corner), Vec2(1, 0)), 1e-4f);
        EXPECT_TRUE(canvas->covers(Vec2(canvas->world_to_screen({132, 99, 0}))));
    }
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
    load(R"(
object screen
  Canvas
  ToggleGroup selected=0
  repeat 3
    object map$i at=$(i*30),0,0
      Button size=20
      Toggle
)");
    const Ref<ToggleGroup> group = find_component<ToggleGroup>();
    int changes = 0;
    group->changed.connect([&] { ++changes; });
    tap("map2");
    // Tapping the toggle that is already on must neither switch it off nor signal a change, hence
    // one change for two taps.
    tap("map2");
    EXPECT_EQ(group->selected(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(shown_object("map0").component<Toggle>()->is_on());
    EXPECT_TRUE(shown_object("map2").component<Toggle>()->is_on());
}

}  // namespace
}  // namespace ashfall
