#pragma once

#include <string>

#include "campaign/layout.h"

namespace ashfall {

/// The text of a laid-out mission, in the format that the game reads, with its difficulty, reward and
/// recommendations taken from where it stands on the region's curves.
std::string mission_text(const RegionRecipe& region, const Recipe& recipe, const Layout& layout,
                         const MapSurvey& map);

}  // namespace ashfall
