#pragma once

#include "platform/math/vector.h"

namespace ashfall {

/// Where a motion or a gesture stands.
enum class Phase { started, updated, ended };

/// A finger on the screen, or the mouse with its left button down. Lengths are in pixels.
struct Finger {
    int index = 0;
    Vec2 position;
    Vec2 start;
    Vec2 delta;        ///< Its latest movement.
    Vec2 frame_delta;  ///< All its movement in this frame.
    float age = 0;     ///< Real seconds since it landed.
    bool has_moved = false;
    bool has_left_its_spot = false;  ///< It has gone too far to be a tap.
    bool cancelled = false;          ///< It was not lifted: the game went to the background under it.
};

}  // namespace ashfall
