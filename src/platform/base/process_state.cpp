#include "platform/base/process_state.h"

#include <mutex>
#include <vector>

namespace ashfall {
namespace {

// Each value is made when it is first asked for, which may be on any thread and while the program starts.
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
