#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/ui/font.h"
#include "platform/ui/rect.h"

namespace ashfall {

/// How a text is set. Lengths are in the units of the text's object.
struct TextFormat {
    float size = 8;  ///< Of an em.
    Vec2 box;        ///< The text shrinks until it fits; a side of 0 is no limit.
    bool wrap = false;
    float alignment = 0.5f;  ///< Of the lines against one another: 0 left, 1 right.
    float line_height = 1.2f;
    float tracking = 0;  ///< Extra room after each character, in ems.
    bool capitals = false;
    bool inline_colors = false;  ///< Whether "^3", "^cRGBA" and "^CRRGGBBAA" recolour what follows.

    bool operator==(const TextFormat&) const = default;
};

/// The inline colour codes in force at a character.
struct Ink {
    std::optional<int> gradient;
    std::optional<Color> color;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Vec2 pen;  ///< On the baseline, from the top left corner of the text; y is up.
    Ink ink;
};

/// A text broken into lines and placed. Its height runs from the top of the first line's capitals
/// to the last baseline, so that centred text looks centred.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;  ///< Of an em, after shrinking.
    Vec2 extent;
    int lines = 0;
    /// What the outlines of each line cover, placed as the glyphs are; a line with no ink has none.
    std::vector<Rect> line_inks;
    /// Whether a word had to be split between two lines, which only a box too small for it forces.
    bool splits_a_word = false;
    int missing_characters = 0;  ///< Those that no font has, which show as blank boxes.
};

TextLayout lay_out_text(std::string_view utf8, const Font& font, const TextFormat& format);

}  // namespace ashfall
