#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/ui/rect.h"

namespace ashfall {

class Object;

/// How the widgets of one object are shown, once the decorators on and above it have had their say.
struct Appearance {
    /// Asks the decorators on the object and on its ancestors.
    static Appearance of(const Object& object);

    /// Keeps only what lies within this rectangle of `frame`, which must not be turned against the object.
    void clip_to(const Object& frame, const Rect& rect);
    /// Draws it larger or smaller without moving it, so that picking and tweens are not disturbed.
    void scale_about(const Object& center, float factor);

    const Object* object = nullptr;
    Mat4 matrix;
    Color tint;
    std::optional<Rect> clip;  ///< In the object's own space.
};

/// For a component that changes how the widgets on and below its object are shown.
class Decorator {
public:
    virtual ~Decorator() = default;
    virtual void decorate(Appearance& appearance) const = 0;
};

}  // namespace ashfall
