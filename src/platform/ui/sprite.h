#pragma once

#include <string>

#include "platform/ui/widget.h"

namespace ashfall {

class SpriteImage;
struct Gradient;

/// A picture, or without one a plain rectangle.
class Sprite : public Widget {
public:
    static void describe(Schema& schema);

    std::string image() const;
    /// "icon/gold" is sprites/icon/gold.svg. Throws when there is no such picture.
    void set_image(std::string_view name);

    Rect rect() const override;

    /// A side of 0 keeps the picture's proportions; with both, it has its natural size.
    Vec2 size;
    Vec2 stretch;  ///< Shares of its canvas's sides, which are added to the size.
    /// Multiplies the colour towards the bottom.
    Color shade;
    /// How far from the edges the picture keeps its natural size, while the rest is stretched.
    float slice = 0;
    Vec2 tile;  ///< Along an axis that is 1, the middle of a sliced picture repeats instead.

private:
    void paint(Painter& painter) const override;
    void prepare(Painter& painter) const override;
    void paint_slices(Painter& painter, const Rect& place, const Gradient& colors) const;

    const SpriteImage* image_ = nullptr;
};

}  // namespace ashfall
