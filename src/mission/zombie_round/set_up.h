#pragma once

namespace ashfall {

class createmutantes;

/// Puts the player in the place of one of the scene's zombies, and adds the round's watchers, pick-ups
/// and springs. A mission with no zombie is logged, and leads back to the main menu.
void add_zombie_round(createmutantes& scene);

}  // namespace ashfall
