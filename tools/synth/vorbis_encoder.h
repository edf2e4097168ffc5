#pragma once

#include <string>

#include "synth/wave.h"

namespace ashfall::synth {

/// The bytes of an Ogg Vorbis file of exactly the wave's length.
std::string encode_vorbis(const Wave& wave);

}  // namespace ashfall::synth
