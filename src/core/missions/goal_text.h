#pragma once

#include <string>

namespace ashfall {

/// "Kill 3 zombies before a human dies", in the player's language.
std::string goal_text(int zombies, int humans);

}  // namespace ashfall
