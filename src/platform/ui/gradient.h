#pragma once

#include "platform/math/color.h"

namespace ashfall {

/// A colour that changes from the bottom of something to its top.
struct Gradient {
    Color bottom;
    Color top;

    /// The line of this number in fonts/gradients.table; plain white when there is none.
    static Gradient numbered(int number);

    /// 0 is the bottom and 1 the top.
    Color at(float height) const { return bottom + (top - bottom) * height; }
    Gradient tinted(Color tint) const { return {bottom * tint, top * tint}; }
};

}  // namespace ashfall
