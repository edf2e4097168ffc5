#pragma once

#include "synth/wave.h"

namespace ashfall::synth {

/// The place in which a sound rings on.
struct Room {
    float decay = 1.5f;  ///< Seconds for the tail to fall 60 dB.
    float wet = 0.3f;    ///< The tail's strength against the sound itself, whatever the decay.
    float tone = 5000;   ///< Frequencies above this die sooner.
    float size = 1;      ///< Scales the gaps between reflections: 0.2 is a box, 3 a street.
    bool wide = false;   ///< Gives each ear its own tail.
};

void reverberate(Wave& wave, const Room& room);
/// Repeats the sound every `seconds`, each time `feedback` as loud and duller. A stereo echo changes sides.
void echo(Wave& wave, float seconds, float feedback, float tone);

}  // namespace ashfall::synth
