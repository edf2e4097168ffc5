#pragma once

#include <functional>

#include "lighting.h"

namespace ashfall {

/// A rectangle of texels that lies on some surface.
struct Sheet {
    glm::ivec2 first;  ///< Sheets that are tiles of one surface join without a seam.
    glm::ivec2 size;
    /// Asked for places between texels, and a little way outside the sheet.
    std::function<Spot(Vec2 texel)> spot_at;
    int ambient_step = 3;  ///< Sky light changes slowly, so it is traced only every so many texels.
};

/// The light of each texel, row by row.
std::vector<Lights> light_sheet(const Sheet& sheet, const Lighting& lighting);

}  // namespace ashfall
