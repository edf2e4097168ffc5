#pragma once

#include <string_view>

#include "synth/contour.h"

namespace ashfall::synth {

enum class Pass { low, high, band };

/// A two-pole filter whose frequency may move every frame. `q` is how sharply it resonates.
void filter(Samples& samples, Pass pass, const Samples& frequency, float q);

/// Shapes a sound as a mouth would that glides through `vowels`: a, e, i, o, u, @ (slack) and m (closed).
/// A `size` above 1 is a larger, darker throat. Throws std::invalid_argument for any other letter.
void speak(Samples& samples, std::string_view vowels, float size);

}  // namespace ashfall::synth
