/*
 * Checks the order of the stages within a frame and how stopped time, scene loads and long stalls
 * change the step. Component callbacks, an input subscriber, a timer and a routine append their
 * names to one shared list, which the tests compare or count after stepping the engine by hand.
 */
#include "platform/input/input.h"
#include "platform/time/clock.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;

/// Outlives the engine, which may destroy the stages only as it closes.
std::vector<std::string> heard;

/// Notes each stage of a frame that reaches it.
class Stages : public Component {
public:
    int updates = 0;
    bool doomed = false;

private:
    static void note(const char* stage) { heard.emplace_back(stage); }

    void on_fixed_update() override { note("physics"); }
    void on_update() override {
        ++updates;
        note("update");
        if (doomed) object().destroy();
    }
    void on_late_update() override { note("late update"); }
    void on_destroy() override { note("destroyed"); }
};

class Frames : public EngineTest {
protected:
    Frames() {
        set_frame_rate(50);  // One physics step a frame.
        input().finger_down.connect([](const Finger&) { heard.emplace_back("input"); });
        // The stages member is created before this body runs, so this frame already reaches it.
        // Clearing the list afterwards lets each test start with an empty record.
        step();
        heard.clear();
    }

    Routine resume_next_frame() {
        co_await next_frame();
        heard.emplace_back("routine");
    }

    void press() { input().report(TouchEvent{TouchEvent::Kind::down, 0, {10, 10}}); }

    Stages& stages = create_object("stages")->add<Stages>();
};

TEST_F(Frames, RunInputPhysicsUpdatesTimersRoutinesLateUpdatesAndThenDestruction) {
    stages.after(0, "timer", [] { heard.emplace_back("timer"); });
    // A routine runs at once up to its first wait, so its note comes in the frame stepped below.
    stages.run(resume_next_frame());
    // The object is destroyed from within its update, yet its late update must still come, with
    // the destruction last.
    stages.doomed = true;
    press();
    step();
    EXPECT_THAT(heard,
                ElementsAre("input", "physics", "update", "timer", "routine", "late update", "destroyed"));
}

TEST_F(Frames, StoppedTimeKeepsUpdatesAndInputAndOutlivesASceneLoad) {
    set_time_scale(0);
    stages.object().keep_across_scenes();
    load("object elsewhere");
    EXPECT_EQ(time_scale(), 0);

    const double game_before = engine().clock().game;
    const double real_before = engine().clock().real;
    const int updates_before = stages.updates;
    heard.clear();
    press();
    step(5);
    EXPECT_EQ(engine().clock().game, game_before);
    EXPECT_EQ(delta_time(), 0);
    EXPECT_GT(engine().clock().real, real_before);
    // Updates go on once a frame while game time stands still, whereas physics, counted below,
    // does not run at all.
    EXPECT_EQ(stages.updates, updates_before + 5);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "input"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "physics"), 0);
}

TEST_F(Frames, TheFirstStepAfterALoadIsShortAndLaterOnesAreBounded) {
    stages.object().keep_across_scenes();
    load("object elsewhere");
    heard.clear();
    engine().step(1.5);  // As if the load had taken that long.
    // The 1.5 seconds passed in are cut to one fixed step, so a slow load causes a single physics
    // step and not a burst of them.
    EXPECT_FLOAT_EQ(delta_time(), fixed_step_seconds);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "physics"), 1);

    engine().step(1.5);
    EXPECT_LE(delta_time(), 0.1f) << "a stall must not throw everyone across the map";
    // Only the game's delta is bounded; the real one still reports the full stall.
    EXPECT_FLOAT_EQ(real_delta_time(), 1.5f);
}

}  // namespace
}  // namespace ashfall
