/*
 * Writes a count of seconds as a clock reading.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/text.h"

namespace ashfall {

/// 3725 seconds are "1:02:05".
inline std::string hours_text(std::int64_t seconds) {
    // Hours are not wrapped into days: 90000 gives "25:00:00".
    return format("{}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace ashfall
