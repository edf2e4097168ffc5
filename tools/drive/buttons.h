#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace ashfall {

class Button;

// The buttons that a finger can reach, and those of them that lead away from a window or a screen.
// The monkey and the career share these.

std::vector<Ref<Button>> reachable_buttons();
/// Taps the button if a finger can reach it now; false if something covers it.
bool try_tap(const Button& button);
/// What a button's click does that closes a window or leads back towards the main menu.
bool is_way_out(const Button& button);

}  // namespace ashfall
