/*
 * Feeds made-up touches and keys into input() and compares what the signals tell, as an ordered
 * list of short strings. The fixture connects to the finger and gesture signals before any event
 * is sent, so `heard` records their order as well as their values. Tests that need swipes or key
 * releases connect to those themselves.
 */
#include "platform/input/input.h"

#include "platform/base/text.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;
using enum TouchEvent::Kind;

class InputTest : public EngineTest {
protected:
    InputTest() {
        // With this scale a pinch that widens by 100 pixels reads as 1.00.
        test_host.screen = {1400, 700};  // 100 pixels to the centimetre.
        input().finger_up.connect([this](const Finger&) { heard.emplace_back("up"); });
        input().gestures.dragged.connect([this](const Drag& drag) {
            heard.push_back(drag.phase == Phase::ended ? "drag end" : format("drag {}", drag.delta.x));
        });
        input().gestures.pinched.connect([this](const Pinch& pinch) {
            heard.push_back(pinch.phase == Phase::ended ? "pinch end"
                                                        : format("pinch {:.2f}", pinch.centimetres));
        });
        input().gestures.twisted.connect([this](const Twist& twist) {
            heard.push_back(twist.phase == Phase::ended ? "twist end"
                                                        : format("twist {:.0f}", twist.degrees));
        });
    }

    // Steps a frame after the report, so no two touches share a frame and their order in `heard`
    // is the order of the frames.
    void touch(TouchEvent::Kind kind, int finger, float x, float y) {
        input().report(TouchEvent{kind, finger, {x, y}});
        step();
    }

    std::vector<std::string> heard;
};

TEST_F(InputTest, ADragLosesNoMovementAndEndsAfterTheFingerIsUp) {
    touch(move, 0, 50, 50);  // A mouse with no button down.
    touch(down, 0, 100, 100);
    touch(move, 0, 105, 100);
    // The move of 5 pixels before this was not yet heard as a drag. The first drag then tells 130
    // - 100 = 30, the whole way from the press, so the held-back 5 is not lost.
    touch(move, 0, 130, 100);
    touch(move, 0, 140, 100);
    touch(up, 0, 140, 100);
    EXPECT_THAT(heard, ElementsAre("drag 30", "drag 10", "up", "drag end"));
}

TEST_F(InputTest, ASecondFingerTurnsADragIntoAPinchAndATwist) {
    touch(down, 0, 100, 100);
    touch(move, 0, 200, 100);
    touch(down, 1, 300, 100);
    touch(move, 1, 400, 100);
    // The fingers stay 200 pixels apart, at (200, 100) and (200, 300), so the pinch is 0.00 while
    // the line between them turns by 90 degrees.
    touch(move, 1, 200, 300);
    touch(up, 1, 200, 300);
    // The finger that is left starts no new drag, so this move adds nothing to the list.
    touch(move, 0, 500, 100);
    EXPECT_THAT(heard, ElementsAre("drag 100", "drag end", "pinch 1.00", "pinch 0.00", "twist 90", "up",
                                   "pinch end", "twist end"));
}

TEST_F(InputTest, OnlyQuickStraightStrokesAreSwipes) {
    struct Case {
        Vec2 travel;
        double seconds;
        std::optional<SwipeDirection> expected;
    };
    std::optional<SwipeDirection> swiped;
    input().gestures.swiped.connect([&](const Swipe& swipe) { swiped = swipe.direction; });
    for (const Case& stroke :
         {Case{{-200, 20}, 0.2, SwipeDirection::left}, Case{{200, 0}, 0.2, SwipeDirection::right},
          Case{{0, 200}, 0.2, SwipeDirection::up}, Case{{200, 0}, 2, {}}, Case{{200, 200}, 0.2, {}},
          Case{{30, 0}, 0.02, {}}}) {
        // Clears the last stroke's answer, or a stroke that is no swipe would seem to repeat it.
        swiped.reset();
        touch(down, 0, 300, 300);
        run(stroke.seconds);
        touch(up, 0, 300 + stroke.travel.x, 300 + stroke.travel.y);
        EXPECT_EQ(swiped, stroke.expected) << stroke.travel.x << " in " << stroke.seconds;
    }
}

TEST_F(InputTest, GoingToTheBackgroundLetsGoOfEverythingOnce) {
    input().key_up.connect([this](Key) { heard.emplace_back("key up"); });
    input().report(KeyEvent{Key::space, true});
    touch(down, 0, 100, 100);
    engine().set_background(true);
    engine().set_background(false);
    // Key and finger were already let go on the way to the background, so these late releases must
    // not be heard again.
    input().report(KeyEvent{Key::space, false});
    touch(up, 0, 100, 100);
    EXPECT_THAT(heard, ElementsAre("up", "key up"));
}

}  // namespace
}  // namespace ashfall
