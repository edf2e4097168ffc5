#pragma once

#include "synth/wave.h"

namespace ashfall::synth {

/// How a held note swells and dies. Times are in seconds; `sustain` is a share of the full level.
struct NoteShape {
    float attack = 0.005f;
    float decay = 1;
    float sustain = 1;
    float release = 0.05f;
};

/// Multiplies the wave by one level for each frame.
void shape_level(Wave& wave, const Samples& levels);
/// The levels of a note that is let go after `held` seconds.
Samples note_levels(std::size_t frames, const NoteShape& shape, float held);
/// The levels of a regular pulse. A `sharpness` above 1 shortens each beat to a chop.
Samples pulse_levels(const Samples& rate, float depth, float sharpness);

/// Overdrives the wave: its peak is pushed `decibels` past where it starts to flatten.
void drive(Wave& wave, float decibels);
/// Holds the peaks down to `ceiling` without distorting them, so that the whole can be louder.
/// The end is taken to join the start, which keeps a loop's seam smooth.
void limit(Wave& wave, float ceiling);

}  // namespace ashfall::synth
