#pragma once

#include <vector>

#include "synth/dice.h"
#include "synth/wave.h"

namespace ashfall::synth {

/// A value that changes over a sound: a pitch sweep, a closing filter, an envelope.
struct Contour {
    struct Point {
        float seconds;
        float value;
    };

    /// One value for each frame, on straight lines between the points.
    Samples straight(std::size_t frames) const;
    /// The same in equal ratios, which is how the ear takes frequencies. Every value must be above 0.
    Samples geometric(std::size_t frames) const;

    std::vector<Point> points;  ///< At least one, in order of time.
};

/// A smooth random drift between -1 and 1 that finds a new goal `rate` times a second.
Samples wander(std::size_t frames, float rate, Dice& dice);

}  // namespace ashfall::synth
