#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace ashfall {

/// Formatting never looks at the system's locale, and neither do the parsers below.
using fmt::format;

std::string_view trim(std::string_view text);

/// The pieces between separators, empty ones included; an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, char separator);

/// The lines of a text with any style of line ending. A final line break starts no further line.
std::vector<std::string> split_lines(std::string_view text);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a number, blanks around it and a leading "+" allowed.
std::optional<int> parse_int(std::string_view text);
std::optional<std::int64_t> parse_int64(std::string_view text);
std::optional<float> parse_float(std::string_view text);

}  // namespace ashfall
