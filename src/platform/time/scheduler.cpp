/*
 * Fires timers off a heap ordered by due time on the game clock, and polls a list of routines to
 * resume those whose wait is over. New timers wait in incoming_ until the next fire_timers, except
 * that a timer set with a delay by a firing one goes straight onto the heap. resume_routines takes
 * only the waits that match its flag, so waits for the end of the frame need a pass of their own.
 */
#include "platform/time/scheduler.h"

#include <algorithm>
#include <tuple>

#include "platform/base/log.h"

namespace ashfall {

std::shared_ptr<Timer> Scheduler::add_timer(float delay, Timer timer) {
    auto shared = std::make_shared<Timer>(std::move(timer));
    if (firing_due_ && delay > 0) {
        // Set by a timer as it fires, so it counts from when that one was due, as a routine's wait counts
        // on from the one before it, and fires in this pass if that time has come already.
        enqueue({*firing_due_ + delay, next_order_++, shared});
    } else {
        incoming_.push_back({clock_.game + (delay > 0 ? delay : 0), next_order_++, shared});
    }
    return shared;
}

RoutineHandle Scheduler::add_routine(Routine routine, std::string_view name) {
    if (!routine) return {};
    const auto state = std::make_shared<RoutineState>();
    state->name = name;
    // Both this line and the next read routine.frame_, which the move into outermost leaves empty.
    state->innermost = routine.frame_;
    routine.frame_.promise().state = state.get();
    state->outermost = std::move(routine);
    return routines_.emplace_back(state);
}

bool Scheduler::fires_later(const Entry& a, const Entry& b) {
    // The standard heap keeps its greatest element on top, so comparing the other way round puts
    // the earliest there. The order number makes timers due together fire in the order they were
    // added.
    return std::tie(a.due, a.order) > std::tie(b.due, b.order);
}

void Scheduler::enqueue(Entry entry) {
    queue_.push_back(std::move(entry));
    std::push_heap(queue_.begin(), queue_.end(), fires_later);
}

void Scheduler::fire_timers() {
    for (Entry& entry : std::exchange(incoming_, {})) enqueue(std::move(entry));

    while (!queue_.empty() && is_due(queue_.front().due, clock_.game)) {
        std::pop_heap(queue_.begin(), queue_.end(), fires_later);
        Entry entry = std::move(queue_.back());
        queue_.pop_back();

        Timer& timer = *entry.timer;
        if (timer.is_over) continue;
        // Set before the action runs, so the one check after it catches a timer that fires once as
        // well as one that was cancelled by its own action.
        timer.is_over = timer.interval == Timer::once;
        firing_due_ = entry.due;
        guarded(timer.name, timer.action);
        firing_due_.reset();
        if (timer.is_over) continue;

        // Counts on from the due time, so a late frame drops no turns. With an interval of 0.25, a
        // timer due at 1.0 but reached at 1.6 fires for 1.0, 1.25 and 1.5 in this pass and stays
        // queued for 1.75.
        entry.due += timer.interval;
        if (timer.interval > 0) {
            enqueue(std::move(entry));
        } else {
            // On the heap, an interval of zero would be due again at once and this loop would not
            // end.
            incoming_.push_back(std::move(entry));
        }
    }
}

void Scheduler::resume_routines(bool at_frame_end) {
    std::erase_if(routines_, [](const RoutineHandle& routine) { return routine.is_done(); });
    // Walks a copy, because a resumed routine may start another and so reallocate routines_.
    for (RoutineHandle& routine : std::vector(routines_)) {
        const RoutineState& state = *routine.state_;
        if (state.is_done || state.wait.at_frame_end != at_frame_end) continue;
        // A wait begun in this frame is left for a later one; a wait for the end of the frame may
        // end in the frame it began.
        if (!at_frame_end && state.waiting_since_frame == clock_.frame) continue;

        bool is_over = true;
        if (state.wait.is_over) guarded(state.name, [&] { is_over = state.wait.is_over(); });
        if (is_over) routine.resume();
    }
}

void Scheduler::sweep() {
    // Erasing from the middle breaks the heap order, so it is built again below.
    std::erase_if(queue_, [](const Entry& entry) { return entry.timer->is_over; });
    std::make_heap(queue_.begin(), queue_.end(), fires_later);
}

}  // namespace ashfall
