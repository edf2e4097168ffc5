#pragma once

#include <string>

namespace ashfall {

/// "Kill 3 zombies before a human dies", in the player's language.
std::string goal_text(int zombies, int humans);
/// The same for a target that has a name.
std::string goal_text(const std::string& target, int humans);

}  // namespace ashfall
