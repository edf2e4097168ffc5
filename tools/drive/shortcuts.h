#pragma once

#include <string_view>

namespace ashfall {

/// Gives a game that has never started up the first-install defaults. What the script has set stays.
void install_game();

// Ways into a mission scene that skip the menus, for scripts that are about the mission itself.

/// As mission select would, but costing no energy and whatever is unlocked. Equipped, the sniper carries
/// what the mission recommends; otherwise whatever the save holds.
void open_mission(int region, int type, int number, bool equipped = false);

/// "cutscene", "trailer", "bonus", "preview" or "zombie". The last two take a region.
void open_mode(std::string_view mode, int region);

/// Opens the main menu as a push message with this gift code would.
void push_gift(std::string_view code);

}  // namespace ashfall
