#pragma once

#include <functional>
#include <string_view>

#include "platform/data/document.h"

namespace ashfall {

/// Gives the text of a variable, or fails.
using VariableLookup = std::function<std::string_view(std::string_view name)>;

/// The value of the arithmetic inside `$(...)`. Errors are reported against `line`.
double evaluate_formula(std::string_view formula, const VariableLookup& variable, const Node& line);

/// How many letters at the start of a text can belong to a variable's name.
std::size_t name_length(std::string_view text);

}  // namespace ashfall
