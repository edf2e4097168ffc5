#pragma once

#include <optional>
#include <utility>

#include "platform/scene/component.h"

namespace ashfall {

/// Runs a routine that yields a value each frame, and keeps the last one and whether it reached its end:
///
///     CoroutineWrapper<int> video(request, *this);
///     co_await video.coroutine();
///     if (video.Result() == 2) ...
template <class T = void>
class CoroutineWrapper {
public:
    /// Takes the first step at once. The routine stops with its owner, unfinished.
    CoroutineWrapper(Routine routine, Component& owner) : handle(owner.run(std::move(routine))) {}
    /// Nothing runs until a routine awaits `Run()`.
    explicit CoroutineWrapper(Routine routine) : iterator(std::move(routine)) {}

    Routine Run() {
        const std::optional<int> last = co_await std::move(iterator);
        awaited_result = last.value_or(0);
    }

    T Result() const { return static_cast<T>(awaited_result.value_or(handle.last_yield().value_or(0))); }
    bool Finished() const { return awaited_result || handle.has_finished(); }
    const RoutineHandle& coroutine() const { return handle; }

private:
    RoutineHandle handle;
    Routine iterator;
    std::optional<int> awaited_result;
};

/// The untyped variant, which does not tell an end from a stop.
template <>
class CoroutineWrapper<void> {
public:
    CoroutineWrapper(Component& owner, Routine target) : handle(owner.run(std::move(target))) {}

    std::optional<int> result() const { return handle.last_yield(); }
    const RoutineHandle& coroutine() const { return handle; }

private:
    RoutineHandle handle;
};

}  // namespace ashfall
