#pragma once

#include <functional>

#include "platform/render/draw_context.h"
#include "platform/ui/appearance.h"
#include "platform/ui/atlas.h"
#include "platform/ui/gradient.h"

namespace ashfall {

class SpriteImage;
struct Glyph;

/// How heavily and how softly a glyph is inked, in ems.
struct Stroke {
    float spread = 0;
    float blur = 0;
};

/// Turns the rectangles of one widget, in its object's space, into clipped and tinted quads for the
/// camera's batch. It is the only part of the toolkit that needs a graphics context.
class Painter {
public:
    Painter(DrawContext& context, const Appearance& appearance, Blend blend, DepthTest depth);

    void fill(const Rect& place, const Gradient& colors);
    /// The picture at a resolution that suits drawing the whole of it at this size.
    const AtlasPatch& prepare(const SpriteImage& image, Vec2 size);
    /// `part` is in shares of the picture.
    void picture(const AtlasPatch& patch, const Rect& part, const Rect& place, const Gradient& colors);
    void glyph(const Glyph& glyph, Vec2 pen, float size, const Gradient& colors, Stroke stroke);
    /// Puts the glyph's distance field into its atlas, or while glyphs are prepared together, notes it.
    void prepare(const Glyph& glyph);
    /// Runs `preparing`, and renders the glyphs that it prepares all together at its end, in the order in
    /// which it asked for them.
    static void prepare_glyphs_together(SharedGraphics& shared, const std::function<void()>& preparing);

    /// How many pictures the atlas holds, counting each resolution of one.
    static std::size_t pictures_prepared(SharedGraphics& shared);

private:
    /// Nothing when it is clipped away.
    std::optional<QuadBatch::Quad> make_quad(const Rect& place, const Rect& area, const Gradient& colors,
                                             Vec2 edge = {}) const;

    DrawContext& context_;
    Appearance appearance_;
    Blend blend_;
    DepthTest depth_;
    float pixels_per_unit_;
};

}  // namespace ashfall
