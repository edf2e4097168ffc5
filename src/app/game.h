#pragma once

namespace ashfall {

/// Lets scenes and templates name every component of the engine and the game.
void register_all_components();

/// Sets a fresh engine going with the game's first scene.
void launch_game();

}  // namespace ashfall
