#pragma once

#include <string>
#include <string_view>

namespace ashfall {

/// Each byte that is not part of a valid sequence becomes the replacement character.
std::u32string from_utf8(std::string_view text);
std::string to_utf8(std::u32string_view text);

/// Knows the Latin and Cyrillic letters of the game's languages, whatever the system's locale.
char32_t to_capital(char32_t character);

}  // namespace ashfall
