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
    /// Prepared while its scene is built even when it is hidden: for a large picture that appears in
    /// the middle of play, such as the scope's.
    bool early = false;

protected:
    /// Once a frame has been drawn, a shown widget of a scene being built is prepared when the scene is
    /// complete: the play screen's icons would otherwise be shrunk, and its letters drawn, in the first
    /// frame of play.
    void assemble() override;
    virtual void paint(Painter& painter) const = 0;
    /// Puts into the atlases what its first painting would need.
    virtual void prepare(Painter& /*painter*/) const {}

private:
    friend class WidgetPreparation;
    void prepare_now() const;
};

/// How deep something flat lies for a camera, in steps coarse enough that rounding cannot part equals.
float flat_depth(const Object& object, const View& view);

}  // namespace ashfall
