#pragma once

#include <functional>
#include <string_view>

#include "platform/data/document.h"

namespace ashfall {

/// Gives the written lines of an included file, or none when it does not exist.
using IncludeLookup = std::function<const Node*(std::string_view path)>;

/// Carries out the lines that every format shares: include, let, style, define, use, slot, repeat,
/// for, if and else.
Node expand(const Node& written, const IncludeLookup& find_include);

}  // namespace ashfall
