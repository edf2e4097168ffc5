#pragma once

#include "synth/contour.h"

namespace ashfall::synth {

enum class Shape { sine, triangle, saw, square };
enum class NoiseColour { white, pink, brown };

/// How a steady pitch is made to waver. Depths are in semitones.
struct Waver {
    float vibrato = 0;
    float vibrato_rate = 5;
    float drift = 0;
    float drift_rate = 8;
};

void apply_waver(Samples& pitch, const Waver& waver, Dice& dice);

// Each generator adds to `out`. A parameter of type Samples holds one value for each frame.

/// `phase` is where in its cycle the tone starts, from 0 to 1.
void add_tone(Samples& out, Shape shape, const Samples& pitch, float gain, float phase);
/// A sine whose phase is bent by a second one at `ratio` times its pitch: bells, keys, metal.
void add_modulated(Samples& out, const Samples& pitch, float ratio, const Samples& depth, float gain);
/// The pulses of vocal folds. With `roughness` (0 to 1) they turn uneven and the voice becomes a growl.
void add_throat(Samples& out, const Samples& pitch, float roughness, float gain, Dice& dice);
/// A plucked string that takes `decay` seconds to die away. `brightness` runs from 0 to 1.
void add_string(Samples& out, float pitch, float decay, float brightness, float gain, Dice& dice);
/// One mode of a struck body: a sine that dies away in `decay` seconds.
void add_ring(Samples& out, float pitch, float decay, float gain);
void add_noise(Samples& out, NoiseColour colour, float gain, Dice& dice);
/// Single clicks at random, `density` of them a second: drops, debris, embers.
void add_crackle(Samples& out, const Samples& density, float gain, Dice& dice);

/// What a level is multiplied by each frame to fall 60 dB in that time.
float decay_per_frame(float seconds);

}  // namespace ashfall::synth
