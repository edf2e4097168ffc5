#pragma once

#include <array>

#include "platform/math/layer_mask.h"

namespace ashfall {

/// Which layers meet which, as assets/physics.rules says.
struct LayerRules {
    static LayerRules load();

    LayerMask obstacles;  ///< Solid colliders here stop bodies. Elsewhere only a body's own parts do.
    LayerMask sensed;     ///< Solid colliders here set off triggers. Triggers always set off each other.
    /// For the triggers of each layer, the layers whose colliders, solid or triggers, set them off; between
    /// two triggers, each must be set off by the other's layer.
    std::array<LayerMask, layer_count> noticed_by;
    std::array<LayerMask, layer_count> collides_with;
    float kill_height = 0;  ///< A body that falls below it stops there.
};

}  // namespace ashfall
