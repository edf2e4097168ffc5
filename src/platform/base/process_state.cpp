#include "platform/base/process_state.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace ashfall {
namespace {

// Each value is made when it is first asked for, which may be on any thread and while the program starts.
struct Resets {
    std::mutex guard;
    std::vector<void (*)()> all;
    int users = 0;  ///< The engines that run.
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

ProcessStateInUse::ProcessStateInUse() {
    const std::scoped_lock lock(resets().guard);
    ++resets().users;
}

ProcessStateInUse::~ProcessStateInUse() {
    const std::scoped_lock lock(resets().guard);
    --resets().users;
}

void reset_process_state() {
    std::vector<void (*)()> all;
    {
        const std::scoped_lock lock(resets().guard);
        if (resets().users > 0) {
            throw std::logic_error(
                "reset_process_state was called while an engine runs; end the engine first, since its "
                "objects still hold the state that the reset would make anew");
        }
        all = resets().all;
    }
    for (void (*reset)() : all) reset();
}

}  // namespace ashfall
