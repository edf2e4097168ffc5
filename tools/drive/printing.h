#pragma once

#include <string_view>

namespace ashfall {

void print_preferences();
void print_texts();
/// Those that a finger can reach.
void print_buttons();
/// The shown object with this path and everything below it.
void print_object(std::string_view path);

}  // namespace ashfall
