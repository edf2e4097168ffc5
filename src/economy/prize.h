#pragma once

#include <string_view>

namespace ashfall {

/// What the player can be given. The numbers are those of `cinderwake().daily_reward_type`.
enum class Prize { money = 1, gold, slow_motion, hollow_bullets, radar_cells, dogs, missiles };

/// The one way to pay: it is stored at once, and whichever counters the scene has show it.
void pay_prize(Prize prize, int amount);

/// The sprite that stands for it.
std::string_view prize_icon(Prize prize);

}  // namespace ashfall
