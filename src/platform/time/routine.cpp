#include "platform/time/routine.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/time/scheduler.h"

namespace ashfall {
namespace {

Wait wait_for(double Clock::*time, float seconds) {
    return {.clock = time, .seconds = seconds};
}

}  // namespace

Wait wait(float game_seconds) {
    return wait_for(&Clock::game, game_seconds);
}

Wait wait_real(float real_seconds) {
    return wait_for(&Clock::real, real_seconds);
}

Wait next_frame() {
    return {};
}

Wait end_of_frame() {
    return {.is_over = {}, .at_frame_end = true};
}

Wait wait_until(std::function<bool()> condition) {
    return {.is_over = std::move(condition)};
}

bool RoutineHandle::is_done() const {
    return !state_ || state_->is_done;
}

bool RoutineHandle::has_finished() const {
    return state_ && state_->has_finished;
}

std::optional<int> RoutineHandle::last_yield() const {
    return state_ ? state_->last_yield : std::nullopt;
}

std::string RoutineHandle::name() const {
    return state_ ? state_->name : std::string();
}

void RoutineHandle::stop() {
    if (!state_) return;
    state_->is_done = true;
    if (state_->is_running) return;
    state_->wait = {};
    state_->outermost = {};
}

void RoutineHandle::resume() {
    if (is_done()) return;
    RoutineHandle self = *this;  // The routine may drop the handle that it is resumed through.
    RoutineState& state = *self.state_;
    state.is_running = true;
    state.innermost.resume();
    state.is_running = false;

    if (state.outermost.frame_.done()) {
        guarded(state.name, [&] {
            state.outermost.await_resume();
            state.has_finished = true;
        });
        state.is_done = true;
    }
    if (state.is_done) self.stop();
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame ending) const noexcept {
    const promise_type& promise = ending.promise();
    if (!promise.caller) return std::noop_coroutine();
    return promise.state->innermost = promise.caller;
}

Routine::Pause Routine::promise_type::yield_value(int value) {
    last_yield = value;
    if (!caller) state->last_yield = value;
    return await_transform(next_frame());
}

Routine::Pause Routine::promise_type::await_transform(Wait wait) {
    bool is_over = false;
    if (const auto time = wait.clock) {
        const double now = engine().clock().*time;
        // A routine runs only once its wait is over, so a timed wait just before this one has come to its
        // due time, and that is where the routine's own time stands.
        const bool follows = state->wait.clock == time;
        const double due = (follows ? state->due : now) + std::max(wait.seconds, 0.0f);
        // A wait of no time still lets a frame go by, or a loop of them would never give the frame back;
        // and a routine that has been stopped meanwhile ends at its next wait, whether due or not.
        is_over = follows && wait.seconds > 0 && !state->is_done && is_due(due, now);
        state->due = due;
        wait.is_over = [time, due] { return is_due(due, engine().clock().*time); };
    }
    state->wait = std::move(wait);
    state->waiting_since_frame = frame_number();
    return {.is_over = is_over};
}

Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(wait_until([other] { return other.is_done(); }));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    const Routine replaced(std::exchange(frame_, std::exchange(other.frame_, {})));
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    promise_type& promise = frame_.promise();
    promise.caller = caller;
    promise.state = caller.promise().state;
    return promise.state->innermost = frame_;
}

std::optional<int> Routine::await_resume() const {
    if (!frame_) return std::nullopt;
    if (frame_.promise().exception) std::rethrow_exception(frame_.promise().exception);
    return frame_.promise().last_yield;
}

}  // namespace ashfall
