#pragma once

namespace ashfall {

class Session;

/// Plays like a stranger who never read the rules, from the session's seed: taps on whatever can be
/// tapped and now and then anywhere, drags, swipes, the back key, trips to the background, jumps of
/// the clock and every outcome of a video. After each action nothing may have been logged as a fault
/// and no balance may be below zero, and every so often the main menu must be found again from
/// wherever the game is. Throws at the first action that breaks one of these.
void monkey(Session& session, int actions);

}  // namespace ashfall
