#pragma once

#include <string_view>

#include "platform/data/document.h"

namespace ashfall {

/// The tree of a text's lines as they are written, with nothing expanded.
Node parse_lines(std::string_view text, std::string_view file);

}  // namespace ashfall
