#pragma once

#include "platform/math/vector.h"

namespace ashfall {

/// A number from -1 to 1 that is fixed for each cell and seed.
float lattice_noise(glm::ivec2 cell, int seed);
/// Smooth noise from -1 to 1 with one feature to a unit. From zero up, it repeats every `period` units.
float smooth_noise(Vec2 place, glm::ivec2 period, int seed);
/// Layers of ever finer noise that tile the unit square; `cells` is the coarsest layer's period.
float layered_noise(Vec2 place, int cells, int layers, int seed);

}  // namespace ashfall
