#pragma once

#include <string>
#include <vector>

#include "platform/data/document.h"
#include "synth/wave.h"

namespace ashfall::synth {

struct NamedWave {
    std::string name;
    Wave wave;
};

/// Plays a `sound` line of a recipe: one wave, or `name_1`, `name_2` and so on where it has variants.
/// docs/content.md describes the format. Throws DataError.
std::vector<NamedWave> render_sound(const Node& sound);

}  // namespace ashfall::synth
