#pragma once

namespace ashfall {

class Session;

/// Plays a whole career as a sensible player would, by taps on what the screens show: the next mission of
/// the furthest region that is open, played by `autoplay`; the weapon that it asks for and the upgrades,
/// bought with what the missions have paid; the clock moved on while an upgrade or the energy comes back;
/// a region opened with gold once its own missions are done. It takes what boxes and walkthroughs offer,
/// but never a video. It runs the power-ups that it holds in a hard mission, and uses and buys slow motion
/// until the story note that counts it is won. Prints a line for each mission played. Stops once the
/// extreme mode is open, or after `most_missions`; throws when it finds no way on.
void career(Session& session, int most_missions);

}  // namespace ashfall
