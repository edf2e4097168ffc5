/*
 * Lays out text, keeps the result and paints it glyph by glyph. Measuring, painting and preparing
 * go through the same cached layout, so they agree on the size and the glyphs. Painting goes from
 * back to front: shadow, outline, then the inked glyphs.
 */
#include "platform/ui/text.h"

#include "platform/ui/painter.h"

namespace ashfall {
namespace {

// In ems.
constexpr float shadow_drop = 0.06f;
constexpr float shadow_blur = 0.07f;

}  // namespace

void Text::describe(Schema& schema) {
    Widget::describe(schema);
    schema.field("text", &Text::text_);
    schema.field("font", &Text::font);
    schema.field("size", &Text::size);
    schema.field("box", &Text::box);
    schema.field("wrap", &Text::wrap);
    schema.field("line_height", &Text::line_height);
    schema.field("tracking", &Text::tracking);
    schema.field("capitals", &Text::capitals);
    schema.field("inline_colors", &Text::inline_colors);
    schema.field("gradient", &Text::gradient);
    schema.field("outline", &Text::outline);
    schema.field("outline_color", &Text::outline_color);
    schema.field("shadow", &Text::shadow);
}

const TextLayout& Text::layout() const {
    const TextFormat format{size, box, wrap, pivot.shares.x, line_height, tracking, capitals, inline_colors};
    // Only a change in what shapes the layout sets it again; gradient, outline and shadow are left
    // out, since painting reads them directly. A new layout overwrites the one that earlier
    // references point to.
    if (text_ != laid_out_text_ || font != laid_out_font_ || format != laid_out_format_) {
        layout_ = lay_out_text(text_, Font::named(font), format);
        laid_out_text_ = text_;
        laid_out_font_ = font;
        laid_out_format_ = format;
    }
    return layout_;
}

Rect Text::rect() const {
    // Each side is the larger of box and text, so a box of 100 by 20 around text of 60 by 30 gives
    // 100 by 30.
    return Rect::around(glm::max(box, layout().extent), pivot.shares);
}

Rect Text::ink_rect() const {
    return Rect::around(layout().extent, pivot.shares);
}

std::vector<Rect> Text::line_inks() const {
    // The layout measures lines from its top left corner, the widget from its pivot.
    const Vec2 top_left = ink_rect().at({0, 1});
    std::vector<Rect> lines;
    for (const Rect& line : layout().line_inks) lines.push_back(line.moved(top_left));
    return lines;
}

void Text::paint(Painter& painter) const {
    if (color.a <= 0) return;
    const TextLayout& set = layout();
    const Vec2 top_left = ink_rect().at({0, 1});
    const auto paint_backing = [&](Color ink, Vec2 offset, Stroke stroke) {
        // Shadow and outline fade with the text.
        ink.a *= color.a;
        for (const PlacedGlyph& placed : set.glyphs) {
            painter.glyph(*placed.glyph, top_left + placed.pen + offset * set.size, set.size, {ink, ink},
                          stroke);
        }
    };
    // The shadow gets the outline's spread too, so it falls from the outlined shape. At a size of
    // 50 it drops by 3.
    if (shadow.a > 0) paint_backing(shadow, {0, -shadow_drop}, {outline, shadow_blur});
    if (outline > 0) paint_backing(outline_color, {}, {outline, 0});

    // A separate pass over all glyphs, so that no outline is added after a neighbour's ink.
    for (const PlacedGlyph& placed : set.glyphs) {
        const Color ink =
            placed.ink.color ? placed.ink.color->with_alpha(placed.ink.color->a * color.a) : color;
        const Gradient colors = Gradient::numbered(placed.ink.gradient.value_or(gradient)).tinted(ink);
        painter.glyph(*placed.glyph, top_left + placed.pen, set.size, colors, {});
    }
}

void Text::prepare(Painter& painter) const {
    for (const PlacedGlyph& placed : layout().glyphs) painter.prepare(*placed.glyph);
}

}  // namespace ashfall
