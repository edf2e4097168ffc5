/*
 * Carries a component through its callbacks and keeps track of its timers and routines.
 * follow_activity compares the object's activity and the enabled flag with what was last reported,
 * and makes only the calls that are due; finish winds everything down. The scheduler runs the
 * timers and routines, and the lists here serve to find and stop them.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/data/document.h"
#include "platform/scene/engine.h"
#include "platform/scene/world.h"
#include "platform/time/scheduler.h"

namespace ashfall {

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    follow_activity();
}

void Component::remove() {
    if (!is_destroyed()) engine().world().remove_later(*this);
}

// Any callback may switch the object again, so each step looks afresh.
void Component::follow_activity() {
    if (is_destroyed()) return;
    if (!object_->is_active()) {
        stop_all_routines();
    } else {
        // Each flag is set before its call, so a callback that switches the object and comes back
        // here cannot queue or create twice.
        if (!started_ && !std::exchange(waiting_to_start_, true)) engine().world().start_later(*this);
        if (!std::exchange(created_, true)) call(&Component::on_create);
    }
    // Read again, since on_create may have disabled the component or hidden its object.
    const bool live = enabled_ && object_->is_active();
    if (std::exchange(live_, live) != live) call(live ? &Component::on_enable : &Component::on_disable);
}

// Clearing enabled_ first keeps a callback from making it live again. Timers and routines go after
// the callbacks, so any that those set are stopped too, and the destroyed mark comes last because
// it turns finish, schedule and receive into no-ops.
void Component::finish() {
    if (is_destroyed()) return;
    enabled_ = false;
    if (std::exchange(live_, false)) call(&Component::on_disable);
    if (created_) call(&Component::on_destroy);
    cancel_all_timers();
    stop_all_routines();
    mark_destroyed();
}

void Component::call(void (Component::*callback)()) {
    guarded(type_->name, [&] { (this->*callback)(); });
}

bool Component::receive(std::string_view message, const MessageArgument& argument) {
    const Schema::Message* handler = is_destroyed() ? nullptr : type_->schema.find_message(message);
    if (!handler) return false;
    guarded(handler->name, [&] {
        // A handler may return a routine, which then runs under the message's name; an empty one
        // is skipped.
        if (Routine routine = handler->call(*this, argument)) run(std::move(routine), handler->name);
    });
    return true;
}

void Component::read_lines(const Node& line) {
    line.children.front().fail("cannot stand below " + line.keyword);
}

void Component::after(float delay, std::string_view name, std::function<void()> action) {
    schedule(delay, Timer::once, name, std::move(action));
}

void Component::after(float delay, std::string_view message) {
    // The name is copied because the caller's text may be gone when the timer fires.
    after(delay, message, [this, name = std::string(message)] { receive(name); });
}

void Component::every(float first_delay, float interval, std::string_view name,
                      std::function<void()> action) {
    schedule(first_delay, std::max(interval, 0.0f), name, std::move(action));
}

void Component::schedule(float delay, float interval, std::string_view name, std::function<void()> action) {
    if (is_destroyed()) return;
    // Finished timers are swept out here, so repeated scheduling does not pile them up.
    std::erase_if(timers_, [](const auto& timer) { return timer->is_over; });
    timers_.push_back(
        engine().scheduler().add_timer(delay, {std::string(name), interval, std::move(action)}));
}

// Only marks the timers, all of that name at once; the next schedule removes them from the list.
void Component::cancel(std::string_view name) {
    for (const auto& timer : timers_) timer->is_over |= timer->name == name;
}

void Component::cancel_all_timers() {
    for (const auto& timer : timers_) timer->is_over = true;
    timers_.clear();
}

bool Component::is_scheduled(std::string_view name) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& timer) { return !timer->is_over && timer->name == name; });
}

RoutineHandle Component::run(Routine routine, std::string_view name) {
    std::erase_if(routines_, [](const RoutineHandle& handle) { return handle.is_done(); });
    RoutineHandle handle =
        engine().scheduler().add_routine(std::move(routine), name.empty() ? type_->name : name);
    // Listed before it first runs, so that a routine which hides its own object is found by
    // stop_all_routines.
    routines_.push_back(handle);
    handle.resume();
    // Also catches an object that was already hidden or destroyed before the call.
    if (is_destroyed() || !object_->is_active()) handle.stop();
    return handle;
}

void Component::stop_routines(std::string_view name) {
    // Walks a copy, so the list may change while routines are being stopped.
    for (RoutineHandle& handle : std::vector(routines_)) {
        if (handle.name() == name) handle.stop();
    }
}

void Component::stop_all_routines() {
    for (RoutineHandle& handle : std::exchange(routines_, {})) handle.stop();
}

}  // namespace ashfall
