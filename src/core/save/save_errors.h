#pragma once

#include <string_view>

#include "platform/base/signal.h"

namespace ashfall {

/// A saved value that could not be read, as analytics wants to hear of it.
struct SaveError {
    std::string_view key;
    std::string_view stored_text;
    std::string_view tag;
    std::string_view game_version;
};

inline Signal<const SaveError&> save_error_reported;

}  // namespace ashfall
