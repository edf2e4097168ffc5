#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/clock.h"
#include "platform/time/routine.h"

namespace ashfall {

/// Six frames of 1/60 s must count as the float 0.1, which is a hair longer.
inline bool is_due(double due, double now) {
    return due <= now + 1e-5;
}

struct Timer {
    static constexpr float once = -1;

    std::string name;
    float interval = once;
    std::function<void()> action;
    bool is_over = false;
};

struct RoutineState {
    std::string name;
    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    double due = 0;  ///< The routine's own time: when its last timed wait was due, on that wait's clock.
    std::uint64_t waiting_since_frame = 0;
    std::optional<int> last_yield;
    bool is_running = false;
    bool is_done = false;
    bool has_finished = false;
};

/// Fires the components' timers and resumes their routines.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    std::shared_ptr<Timer> add_timer(float delay, Timer timer);
    RoutineHandle add_routine(Routine routine, std::string_view name);

    void fire_timers();
    void resume_routines(bool at_frame_end);
    /// Lets go of timers that were cancelled long before they were due.
    void sweep();

private:
    struct Entry {
        double due = 0;
        std::uint64_t order = 0;
        std::shared_ptr<Timer> timer;
    };

    static bool fires_later(const Entry& a, const Entry& b);
    void enqueue(Entry entry);

    const Clock& clock_;
    std::vector<Entry> queue_;     // A heap, the earliest on top.
    std::vector<Entry> incoming_;  // Held back until the next pass, however short their delay.
    std::uint64_t next_order_ = 0;
    std::optional<double> firing_due_;  // While a timer fires: when it was due.
    std::vector<RoutineHandle> routines_;
};

}  // namespace ashfall
