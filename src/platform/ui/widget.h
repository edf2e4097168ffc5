#pragma once

#include "platform/render/renderer.h"
#include "platform/ui/rect.h"

namespace ashfall {

class Painter;

/// Something flat in the x-y plane of its object: a sprite or a text. Disable it to hide it alone.
class Widget : public Renderer {
public:
    static void describe(Schema& schema);

    /// In its object's space.
    virtual Rect rect() const = 0;

    Bounds bounds() const override;
    float depth_in(const View& view) const override;
    void draw(DrawContext& context) override;

    void set_alpha(float alpha) { color.a = alpha; }

    Color color;
    Pivot pivot;
    bool additive = false;
    bool on_top = false;  ///< Seen through the models in front of it.

protected:
    virtual void paint(Painter& painter) const = 0;
};

/// How deep something flat lies for a camera, in steps coarse enough that rounding cannot part equals.
float flat_depth(const Object& object, const View& view);

}  // namespace ashfall
