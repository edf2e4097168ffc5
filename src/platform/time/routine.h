#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/time/clock.h"

namespace ashfall {

struct RoutineState;

/// What a routine can `co_await`. Every wait lasts at least until the next pass, except a timed wait that
/// follows another on the same clock: the routine keeps its own time, so such a wait is counted from when
/// the one before was due rather than from the frame that ended it, and passes at once if it is longer
/// than nothing and due already. So a loop of short waits takes as long as it says at any frame rate.
struct Wait {
    std::function<bool()> is_over;
    bool at_frame_end = false;
    double Clock::*clock = nullptr;  ///< For a timed wait, the time that it counts.
    float seconds = 0;
};

Wait wait(float game_seconds);
Wait wait_real(float real_seconds);
Wait next_frame();
/// After this frame's late updates.
Wait end_of_frame();
Wait wait_until(std::function<bool()> condition);

/// A routine that has been set running. It can be stopped, asked and awaited, also after its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    /// Ended or stopped; true as well for a handle that was never set.
    bool is_done() const;
    /// Ran to its end, rather than being stopped or throwing.
    bool has_finished() const;
    /// What the routine last handed to `co_yield`.
    std::optional<int> last_yield() const;
    std::string name() const;

    /// A routine that stops itself goes on to its next wait.
    void stop();

private:
    friend class Component;
    friend class Scheduler;

    void resume();

    std::shared_ptr<RoutineState> state_;
};

/// A function that pauses and resumes. Start one with `Component::run`, or `co_await` it from
/// another. It can await a `Wait` or a `RoutineHandle`; `co_yield n` reports a number and waits a
/// frame. Take parameters by value: a reference does not last across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Suspends unless the wait is over already.
    struct Pause {
        bool is_over = false;
        bool await_ready() const noexcept { return is_over; }
        void await_suspend(std::coroutine_handle<> /*routine*/) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Frame caller;
        std::optional<int> last_yield;
        std::exception_ptr exception;

        /// Hands control back to the routine that awaited this one, if any.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame ending) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }

        Pause yield_value(int value);
        Pause await_transform(Wait wait);
        Pause await_transform(const RoutineHandle& other);
        Routine await_transform(Routine inner) const { return inner; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(frame_); }

    // Awaiting a routine runs it in place and gives what it last yielded.
    bool await_ready() const { return !frame_; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    std::optional<int> await_resume() const;

private:
    friend class RoutineHandle;
    friend class Scheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace ashfall
