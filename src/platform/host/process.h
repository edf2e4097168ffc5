#pragma once

namespace ashfall {

/// What every program that runs the game does first: tunes the allocator, and sends debug lines to
/// standard error if asked to. Throws with a line for the player when the assets are missing.
void prepare_process(bool with_debug_log);

}  // namespace ashfall
