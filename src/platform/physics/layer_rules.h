#pragma once

#include <array>

#include "platform/math/layer_mask.h"

namespace ashfall {

/// Which layers meet which, as assets/physics.rules says.
struct LayerRules {
    static LayerRules load();

    LayerMask obstacles;  ///< Solid colliders here stop bodies. Elsewhere only a body's own parts do.
    LayerMask sensed;     ///< Solid colliders here set off triggers. Triggers always set off each other.
    std::array<LayerMask, layer_count> collides_with;
    float kill_height = 0;  ///< A body that falls below it stops there.
};

}  // namespace ashfall
