#include "platform/base/process_state.h"

#include <mutex>
#include <vector>

namespace ashfall {
namespace {

// The values are made when the program starts, and caches inside functions when they are first used,
// which may be on any thread.
struct Resets {
    std::mutex guard;
    std::vector<void (*)()> all;
};

Resets& resets() {
    static Resets known;
    return known;
}

}  // namespace

void detail::on_process_reset(void (*reset)()) {
    const std::scoped_lock lock(resets().guard);
    resets().all.push_back(reset);
}

void reset_process_state() {
    std::vector<void (*)()> all;
    {
        const std::scoped_lock lock(resets().guard);
        all = resets().all;
    }
    for (void (*reset)() : all) reset();
}

}  // namespace ashfall
