/*
 * Checks how buttons turn touches and keys into signals and messages, and which area a point on
 * the screen picks. A small scene holds two buttons under a listener, and a dialog on a higher
 * canvas can be shown to cover them. The listener and the signal subscribers write to one list, so
 * a test can compare the exact order of events.
 */
#include "platform/ui/button.h"

#include "drive/eyes.h"
#include "drive/hands.h"
#include "platform/input/input.h"
#include "platform/ui/picking.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

class ButtonListener : public Component {
public:
    // The names registered here are those that the scene text gives the button, as in down=down. A
    // name without an entry here has no handler, which the misspelling test relies on.
    static void describe(Schema& schema) {
        schema.message("down", &ButtonListener::down);
        schema.message("up", &ButtonListener::up);
        schema.message("click", &ButtonListener::click);
        schema.message("release", &ButtonListener::release);
    }

private:
    void down() { heard.emplace_back("down"); }
    void up() { heard.emplace_back("up"); }
    void click(Button& button) { heard.push_back("click " + button.object().name()); }
    void release() { heard.emplace_back("release"); }
};

class ButtonTest : public EngineTest {
protected:
    ButtonTest() {
        // The list outlives each test, so notes from an earlier one are dropped here.
        heard.clear();
        // Must precede the load, whose scene text names ButtonListener.
        register_components<ButtonListener>();
        load(R"(
object hud
  Canvas order=1
  ButtonListener
  object fire
    Button size=40 down=down up=up click=click release=release keys=space,right_mouse
  object zoom at=80,0,0
    Button size=40 click=click
object dialog
  Canvas order=2
  object dimmer
    Sprite stretch=1
    TouchArea
)");
        fire = shown_object("fire").component<Button>();
        dialog = find_object("dialog");
        // While shown, the dialog's stretched touch area lies over the buttons, so it starts
        // hidden and tests show it when they need them covered.
        dialog->set_active(false);
    }

    Ref<Button> fire;
    Ref<Object> dialog;
};

TEST_F(ButtonTest, SubscribersHearEachStepBeforeItsMessage) {
    fire->pressed.connect([] { heard.emplace_back("pressed"); });
    fire->released.connect([] { heard.emplace_back("released"); });
    tap("fire");
    EXPECT_THAT(heard, ElementsAre("pressed", "down", "up", "click fire", "released", "release"));
}

TEST_F(ButtonTest, AnInterruptedPressIsReleasedButNotClicked) {
    // The finger slides off, the button is hidden, the button is disabled, the dialog covers it,
    // or the engine goes to the background. In each case the press has to end with up and release,
    // but no click.
    const std::vector<std::function<void(Fingertip&)>> interruptions{
        [](Fingertip& finger) {
            finger.move_by({0, 200});
        },
        [&](Fingertip&) { fire->object().set_active(false); }, [&](Fingertip&) { fire->set_enabled(false); },
        [&](Fingertip&) { dialog->set_active(true); }, [](Fingertip&) { engine().set_background(true); }};
    for (const auto& interrupt : interruptions) {
        Fingertip finger(spot_of("fire"));
        interrupt(finger);
        finger.lift();
        // Taking the list also empties it, so each interruption is compared on its own.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "release"));
        fire->object().set_active(true);
        fire->set_enabled(true);
        dialog->set_active(false);
    }
}

TEST_F(ButtonTest, EachFingerHasItsOwnButtonAndAButtonOneFinger) {
    Fingertip thumb(spot_of("fire"));
    tap("zoom");
    // The thumb still holds this button, so neither this tap nor the key below adds an event. Its
    // up, click and release come only when the thumb lifts.
    tap("fire");
    hit_key(Key::space);
    thumb.lift();
    EXPECT_THAT(heard, ElementsAre("down", "click zoom", "up", "click fire", "release"));
}

TEST_F(ButtonTest, AKeyPressesOnlyWhatAFingerCould) {
    hit_key(Key::right_mouse);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "click fire", "release"));

    fire->set_enabled(false);
    // The key is tried with the button disabled, then with the camera disabled, then with the
    // dialog on top; each time it must do nothing.
    hit_key(Key::space);
    fire->set_enabled(true);
    find_component<Camera>()->set_enabled(false);
    hit_key(Key::space);
    find_component<Camera>()->set_enabled(true);
    dialog->set_active(true);
    hit_key(Key::space);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THROW(tap("fire"), std::runtime_error);
}

TEST_F(ButtonTest, AMisspeltHandlerIsCaughtByVerifyingAndByPressing) {
    EXPECT_NO_THROW(fire->verify());
    fire->click_message = "clack";
    EXPECT_THROW(fire->verify(), std::runtime_error);
    // While verify throws, a real press does not: the unknown handler is recorded as a fault,
    // which take_faults collects.
    tap("fire");
    EXPECT_THAT(take_faults(), ElementsAre(testing::HasSubstr("clack")));
}

TEST_F(ButtonTest, TheNearestAreaIsPickedAndAmongEqualsTheOneDrawnLast) {
    load(R"(
object screen at=700,-3,41 turn=10,33,0
  Canvas
  object near at=0,0,-1
    TouchArea size=10
  object first
    TouchArea size=100
  object second at=20,0,0
    TouchArea size=100
    object child at=20,0,0
      TouchArea size=10
)");
    const auto picked_at = [](float x) {
        return pick(screen_center() + Vec2(x * 3.6f, 0)).area->object().name();
    };
    // The first area spans -50 to 50, the second -30 to 70, the child 35 to 45 and the near one -5
    // to 5. At 0 three of them overlap and the near one wins by depth; at 20 the first and second
    // are equally deep, so the later one wins.
    EXPECT_EQ(picked_at(0), "near");
    EXPECT_EQ(picked_at(-40), "first");
    EXPECT_EQ(picked_at(20), "second");
    EXPECT_EQ(picked_at(40), "child");
}

TEST_F(ButtonTest, TheInterfaceIsTouchedBeforeTheWorld) {
    load(R"(
object eye
  Camera
object wall at=0,0,10
  BoxCollider size=100,100,1
object screen
  Canvas order=1
  TouchArea size=20
)");
    EXPECT_EQ(object_under(screen_center())->name(), "screen");
    // This point lies outside the small touch area, so the pick goes on to the wall in the world.
    // With a mask of layer 5 alone, it finds nothing.
    EXPECT_EQ(object_under({100, 100})->name(), "wall");
    EXPECT_FALSE(object_under({100, 100}, LayerMask::of(5)));
}

}  // namespace
}  // namespace ashfall
