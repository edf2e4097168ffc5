#pragma once

namespace ashfall {

/// Puts back, as a new process has it, whatever lives as long as the process rather than an engine: the
/// game's shared records, the caches of what was read from the assets, the registry of components and
/// the subscribers of static signals. Each test begins with it, so that no test sees what another left
/// behind. Throws `std::logic_error` while an engine runs, whose objects still hold that state.
void reset_process_state();

/// Held by an engine for as long as it runs, so that `reset_process_state` refuses to pull the state
/// of the process from under it.
class ProcessStateInUse {
public:
    ProcessStateInUse();
    ProcessStateInUse(const ProcessStateInUse&) = delete;
    ProcessStateInUse& operator=(const ProcessStateInUse&) = delete;
    ~ProcessStateInUse();
};

namespace detail {
void on_process_reset(void (*reset)());

template <class T>
void make_anew();

/// Holds the one value of `T` and, once it is made, tells the reset about it.
template <class T>
struct Kept {
    Kept() { on_process_reset(&make_anew<T>); }
    T value;
};
}  // namespace detail

/// The one value of type `T` that the process keeps: `process_wide<T>()`. It is made as `T()` when it is
/// first asked for, on whichever thread asks, so a static initialiser of any file may use it, and
/// `reset_process_state` makes it `T()` again. `T` is a struct whose default member initialisers are the
/// fields' first values, so that a field added to it is covered by the reset with nothing else to change:
///
///     struct Tally { int lives = 3; std::string name; };
///     Tally& tally() { return process_wide<Tally>(); }
template <class T>
T& process_wide() {
    static detail::Kept<T> kept;
    return kept.value;
}

template <class T>
void detail::make_anew() {
    process_wide<T>() = T();
}

}  // namespace ashfall
