#pragma once

#include <string_view>

#include "platform/base/process_state.h"
#include "platform/base/signal.h"

namespace ashfall {

/// A saved value that could not be read, as analytics wants to hear of it.
struct SaveError {
    std::string_view key;
    std::string_view stored_text;
    std::string_view tag;
    std::string_view game_version;
};

/// The listeners of `save_error_reported()`, which `reset_process_state` forgets.
struct SaveErrorListeners {
    Signal<const SaveError&> signal;
};

/// Tells of each saved value that could not be read.
inline Signal<const SaveError&>& save_error_reported() {
    return process_wide<SaveErrorListeners>().signal;
}

}  // namespace ashfall
