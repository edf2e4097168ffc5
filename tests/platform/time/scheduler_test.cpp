#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;

class Time : public EngineTest {
protected:
    auto note(std::string text) {
        return [this, text] { log.push_back(text); };
    }

    Routine count_to_two() {
        log.push_back("one");
        co_await wait(1);
        log.push_back("two");
        co_yield 2;
    }

    Routine wait_for_count() {
        const auto result = co_await count_to_two();
        co_yield result.value() + 10;
    }

    Routine hide_self() {
        owner.object().set_active(false);
        log.push_back("hidden");
        co_await next_frame();
        log.push_back("resumed");
    }

    /// Notes the game time at which it ends.
    Routine short_waits(int count, float seconds) {
        for (int i = 0; i < count; ++i) co_await wait(seconds);
        ended_at = game_time();
    }

    /// Notes the game time after each of its waits, among which are some that must not count on from
    /// the wait before them.
    Routine mixed_waits(RoutineHandle other) {
        const auto mark = [this] { times.push_back(game_time()); };
        mark();
        co_await wait(0.05f);
        mark();
        co_await next_frame();
        co_await wait(0.05f);
        mark();
        co_await other;
        co_await wait(0.05f);
        mark();
        for (int i = 0; i < 3; ++i) co_await wait(0);
        mark();
    }

    /// Its second wait is due already, at 30 frames a second, when it comes to it.
    Routine hide_self_between_waits() {
        co_await wait(0.05f);
        owner.object().set_active(false);
        log.push_back("hidden late");
        co_await wait(0.01f);
        log.push_back("resumed");
    }

    static Routine fail_later() {
        co_await next_frame();
        throw std::runtime_error("late");
    }

    /// Sets itself again `count` times, and notes the game time of its last tick.
    void tick_again(int count, float seconds) {
        if (count == 0) {
            ended_at = game_time();
            return;
        }
        owner.after(seconds, "tick", [=, this] { tick_again(count - 1, seconds); });
    }

    Component& owner = create_object("owner")->add<Component>();
    float ended_at = -1;
    std::vector<float> times;
};

TEST_F(Time, TimersFireByDueTimeStackAndCancelByName) {
    owner.after(0.012f, "b", note("late"));
    owner.after(0.011f, "a", note("early"));
    owner.after(0.5f, "a", note("stacked"));
    owner.after(0.6f, "a", note("cancelled"));
    owner.after(0.55f, "stop", [&] { owner.cancel("a"); });
    owner.after(0.1f, "nobody answers to this");
    run(1);
    EXPECT_THAT(log, ElementsAre("early", "late", "stacked"));
}

TEST_F(Time, ARepeatingTimerCatchesUpWithoutDriftAndCanCancelItself) {
    int ticks = 0;
    int limited = 0;
    owner.every(0.01f, 0.01f, "tick", [&] { ++ticks; });
    owner.every(0, 0.001f, "limited", [&] {
        if (++limited == 3) owner.cancel("limited");
    });
    run(100);
    EXPECT_EQ(ticks, 10'000);
    EXPECT_EQ(limited, 3);
}

TEST_F(Time, NoDelayMeansTheNextPassEvenWithTimeStopped) {
    set_time_scale(0);
    owner.after(-1, "first", [&] { owner.after(0, "second", note("second")); });
    owner.after(0.1f, "later", note("later"));
    step();
    EXPECT_THAT(log, ElementsAre());
    run(1);
    EXPECT_THAT(log, ElementsAre("second"));
}

TEST_F(Time, TimersRunWhileHiddenAndDieWithTheirObject) {
    owner.after(1, "a", note("hidden"));
    owner.after(2, "b", note("destroyed"));
    owner.object().set_active(false);
    run(1.5);
    owner.object().destroy();
    run(1);
    EXPECT_THAT(log, ElementsAre("hidden"));
}

TEST_F(Time, ARoutineRunsAtOnceWaitsInGameTimeAndHandsOnItsResult) {
    set_time_scale(0.5f);
    const RoutineHandle handle = owner.run(wait_for_count());
    EXPECT_THAT(log, ElementsAre("one"));
    run(1.9);
    EXPECT_THAT(log, ElementsAre("one"));
    run(0.3);
    EXPECT_TRUE(handle.is_done());
    EXPECT_EQ(handle.last_yield(), 12);
}

// Each loop takes what its steps add up to, give or take a frame, at either frame rate, in slow motion
// and with steps shorter than a frame: a routine's waits, and a timer that sets itself again, alike.
TEST_F(Time, ALoopOfShortWaitsTakesWhatItsWaitsAddUpTo) {
    struct Case {
        int frame_rate;
        float scale;
        int count;
        float seconds;
    };
    for (const bool timers : {false, true}) {
        for (const Case& c : {Case{30, 1, 50, 0.05f}, Case{60, 1, 50, 0.05f}, Case{30, 1, 20, 0.02f},
                              Case{60, 1, 50, 0.04f}, Case{60, 0.4f, 40, 0.025f}, Case{30, 1, 3, 0.71f}}) {
            SCOPED_TRACE(testing::Message() << (timers ? "timer " : "routine ") << c.count << " x "
                                            << c.seconds << " s at " << c.frame_rate);
            set_frame_rate(c.frame_rate);
            set_time_scale(c.scale);
            step();
            ended_at = -1;
            const float started_at = game_time();
            const float total = float(c.count) * c.seconds;
            if (timers) {
                tick_again(c.count, c.seconds);
            } else {
                owner.run(short_waits(c.count, c.seconds));
            }
            run((total + 1) / c.scale);
            ASSERT_GE(ended_at, 0);
            EXPECT_GE(ended_at - started_at, total - 1e-4f);
            EXPECT_LT(ended_at - started_at, total + c.scale / float(c.frame_rate));
        }
    }
}

// Only a timed wait straight after another counts on from it: a frame or another routine in between
// starts the count afresh. A wait of no time still takes a frame, and time that stands still holds them all.
TEST_F(Time, AWaitCountsOnOnlyFromATimedWaitJustBeforeIt) {
    set_frame_rate(30);
    step();
    const RoutineHandle other = owner.run(short_waits(1, 0.2f));
    owner.run(mixed_waits(other));
    const float frame = 1.0f / 30;
    run(1);
    ASSERT_EQ(times.size(), 5U);
    const auto frames_between = [&](std::size_t i) { return std::lround((times[i] - times[i - 1]) / frame); };
    EXPECT_EQ(frames_between(1), 2);  // 0.05 s is a frame and a half.
    EXPECT_EQ(frames_between(2), 3);  // A frame, then two more for 0.05 s from there.
    EXPECT_NEAR(times[3], ended_at + 2 * frame, 1e-4f);
    EXPECT_EQ(frames_between(4), 3);

    set_time_scale(0);
    ended_at = -1;
    owner.run(short_waits(10, 0.05f));
    run(1);
    EXPECT_EQ(ended_at, -1);
    set_time_scale(1);
    const float resumed_at = game_time();
    run(1);
    EXPECT_NEAR(ended_at - resumed_at, 0.5f, frame);
}

TEST_F(Time, ARoutineEndsWhenStoppedOrHidden) {
    owner.run(wait_for_count(), "count");
    owner.stop_routines("count");
    const RoutineHandle bystander = owner.run(count_to_two());
    owner.run(hide_self());
    owner.object().set_active(true);
    run(2);
    EXPECT_TRUE(bystander.is_done());
    EXPECT_THAT(log, ElementsAre("one", "one", "hidden"));

    log.clear();
    set_frame_rate(30);
    owner.run(hide_self_between_waits());
    run(1);
    EXPECT_THAT(log, ElementsAre("hidden late"));
}

TEST_F(Time, AnExceptionEndsItsRoutineAndIsLogged) {
    const RoutineHandle handle = owner.run(fail_later(), "doomed");
    step(2);
    EXPECT_TRUE(handle.is_done());
    EXPECT_THAT(take_faults(), ElementsAre("exception in doomed: late"));
}

}  // namespace
}  // namespace ashfall
