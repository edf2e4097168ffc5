#pragma once

#include "economy/prize.h"

// A gift is used up when its window opens and paid when it closes. In between the prize waits in the save
// store, so that a window that never closes costs the player nothing.

namespace ashfall {

void owe_prize(Prize prize, int amount);

/// For a window that closes, and for the main menu's start.
void pay_owed_prizes();

/// Makes a weapon the player's own, and the secondary one.
void give_secondary_weapon(int weapon);

}  // namespace ashfall
