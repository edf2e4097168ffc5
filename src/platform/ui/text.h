#pragma once

#include <string>
#include <vector>

#include "platform/ui/text_layout.h"
#include "platform/ui/widget.h"

namespace ashfall {

/// UTF-8 text that is sharp at any size. The pivot also aligns its lines.
class Text : public Widget {
public:
    static constexpr int no_gradient = -1;

    static void describe(Schema& schema);
    void verify() const override { Font::named(font); }

    const std::string& text() const { return text_; }
    void set_text(std::string_view text) { text_ = text; }
    void set_number(int number) { text_ = std::to_string(number); }

    /// Its box; along a side that has no limit, the text itself.
    Rect rect() const override;
    /// What the characters take up.
    Rect ink_rect() const;
    /// What the outlines of each line cover, placed as in `ink_rect`.
    std::vector<Rect> line_inks() const;
    const TextLayout& layout() const;

    std::string font = "body";
    float size = 8;
    Vec2 box;  ///< It shrinks until it fits; a side of 0 is no limit.
    bool wrap = false;
    float line_height = 1.2f;
    float tracking = 0;
    bool capitals = false;
    /// Whether "^3" picks a gradient and "^cRGBA" a colour. Leave it off for what players have typed.
    bool inline_colors = false;

    int gradient = no_gradient;  ///< A line of fonts/gradients.table.
    float outline = 0;           ///< In ems, up to 0.1.
    Color outline_color{0, 0, 0, 1};
    Color shadow{0, 0, 0, 0};

private:
    void paint(Painter& painter) const override;
    void prepare(Painter& painter) const override;

    std::string text_;

    // What the layout was last made from.
    mutable std::string laid_out_text_;
    mutable std::string laid_out_font_;
    mutable TextFormat laid_out_format_;
    mutable TextLayout layout_;
};

}  // namespace ashfall
