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

    static Routine fail_later() {
        co_await next_frame();
        throw std::runtime_error("late");
    }

    Component& owner = create_object("owner")->add<Component>();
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

TEST_F(Time, ARoutineEndsWhenStoppedOrHidden) {
    owner.run(wait_for_count(), "count");
    owner.stop_routines("count");
    const RoutineHandle bystander = owner.run(count_to_two());
    owner.run(hide_self());
    owner.object().set_active(true);
    run(2);
    EXPECT_TRUE(bystander.is_done());
    EXPECT_THAT(log, ElementsAre("one", "one", "hidden"));
}

TEST_F(Time, AnExceptionEndsItsRoutineAndIsLogged) {
    const RoutineHandle handle = owner.run(fail_later(), "doomed");
    step(2);
    EXPECT_TRUE(handle.is_done());
    EXPECT_THAT(take_faults(), ElementsAre("exception in doomed: late"));
}

}  // namespace
}  // namespace ashfall
