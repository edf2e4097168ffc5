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
/// The players' editor's lesson hides the editor's ways out until it is done, so the way out of it is to
/// finish it. Takes its next step; false when no lesson is under way or its step cannot be taken now.
bool take_a_lesson_step();

}  // namespace ashfall
