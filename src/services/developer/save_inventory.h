#pragma once

namespace ashfall {

// A test of the save store over all the keys of a game.

/// Leaves random progress behind.
void write_every_save_key();
void read_every_save_key();

}  // namespace ashfall
