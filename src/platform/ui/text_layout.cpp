/*
 * Breaks a text into lines, shrinks it until it fits its box and places each glyph. Shaping comes
 * first and only once, because advances are in ems and do not depend on the size. Lines are then
 * broken anew at each size tried, as a smaller size lets more ems fit across the box. Once a size
 * fits, the glyphs are placed from the top line down, with y pointing up and the top left corner
 * at the origin. Lines are views into the shaped characters, which must therefore stay alive and
 * unmoved until placing is done.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <span>
#include <string>

#include "platform/base/utf8.h"

namespace ashfall {
namespace {

constexpr float shrink_step = 0.96f;
/// A word is kept whole until the text would have to shrink below this share of its size.
constexpr float smallest_for_whole_words = 0.6f;

struct Character {
    char32_t code = 0;
    const Glyph* glyph = nullptr;
    float advance = 0;  ///< In ems, with kerning and tracking.
    Ink ink;
};

struct Line {
    std::span<const Character> characters;
    float width = 0;  ///< In ems.
    bool splits_a_word = false;
};

/// Reads four channels of `digits` hexadecimal digits each.
std::optional<Color> read_color(std::u32string_view text, std::size_t digits) {
    if (text.size() < 4 * digits) return std::nullopt;
    const std::string hex = to_utf8(text.substr(0, 4 * digits));
    // Eight hexadecimal digits are the longest code and just fill 32 bits. The parse must reach
    // the end of the digits, so one wrong character rejects the whole code.
    unsigned value = 0;
    if (std::from_chars(hex.data(), hex.data() + hex.size(), value, 16).ptr != hex.data() + hex.size()) {
        return std::nullopt;
    }
    const std::size_t bits = 4 * digits;
    const unsigned full = (1U << bits) - 1;
    // Place 0 is the last channel. For "F80F" with one digit each, bits is 4 and full is 15, which
    // gives red 15/15 = 1, green 8/15 = 0.53, blue 0 and alpha 1.
    const auto channel = [&](std::size_t place) {
        return static_cast<float>((value >> (place * bits)) & full) / static_cast<float>(full);
    };
    return Color{channel(3), channel(2), channel(1), channel(0)};
}

/// Applies the colour code that `text` starts with and returns its length, or 0 when there is none.
std::size_t read_color_code(std::u32string_view text, Ink& ink) {
    // A caret that starts no valid code returns 0, and shape then sets it as an ordinary
    // character. Gradient and colour are kept side by side: setting one does not clear the other.
    if (text.size() < 2 || text[0] != '^') return 0;
    if (text[1] >= '0' && text[1] <= '9') {
        ink.gradient = static_cast<int>(text[1] - '0');
        return 2;
    }
    if (text[1] != 'c' && text[1] != 'C') return 0;
    const std::size_t digits = text[1] == 'c' ? 1 : 2;
    const std::optional<Color> color = read_color(text.substr(2), digits);
    if (!color) return 0;
    ink.color = color;
    return 2 + 4 * digits;
}

std::vector<Character> shape(std::string_view utf8, const Font& font, const TextFormat& format) {
    const std::u32string text = from_utf8(utf8);
    std::vector<Character> characters;
    Ink ink;
    for (std::u32string_view rest = text; !rest.empty();) {
        if (const std::size_t length = format.inline_colors ? read_color_code(rest, ink) : 0) {
            rest.remove_prefix(length);
            continue;
        }
        const char32_t code = format.capitals ? to_capital(rest.front()) : rest.front();
        rest.remove_prefix(1);
        // Line feeds and other control characters borrow the space's glyph, while code keeps the
        // original so that lines can still break on it.
        const Glyph& glyph = font.glyph(std::max(code, U' '));
        if (!characters.empty()) {
            // Kerning belongs to a pair, so it can be added to the earlier character only once the
            // later one is known.
            characters.back().advance += font.kerning(*characters.back().glyph, glyph);
        }
        characters.push_back({code, &glyph, glyph.advance + format.tracking, ink});
    }
    return characters;
}

/// Japanese has no spaces: a line may end after any of its characters.
bool may_break_after(char32_t code) {
    constexpr char32_t first_east_asian = 0x2E80;
    return code == ' ' || code == '-' || code >= first_east_asian;
}

Line make_line(std::span<const Character> characters) {
    // Trailing spaces and the line feed are dropped so that they count neither towards the width
    // nor in the alignment. A line of nothing else stays as an empty line and keeps its height.
    while (!characters.empty() && characters.back().code <= ' ') {
        characters = characters.first(characters.size() - 1);
    }
    Line line{characters};
    for (const Character& character : characters) line.width += character.advance;
    return line;
}

struct LineLength {
    std::size_t characters = 0;
    bool splits_a_word = false;
};

/// How many of `rest` go on the next line. A `limit` of 0 breaks at line feeds only.
LineLength next_line_length(std::span<const Character> rest, float limit, bool split_words) {
    // Counts the characters up to and including the latest place to break. With advances of 1 and
    // a limit of 4, "ab cd" passes the limit at "d" and returns 3, so "cd" moves down whole.
    std::size_t last_break = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].code == '\n') return {i + 1};
        width += rest[i].advance;
        // A space past the limit is let through, because make_line trims it. A word with no
        // earlier break runs over the limit unless splitting is allowed, and i > 0 then keeps at
        // least one character on the line so that break_lines moves on.
        if (limit > 0 && width > limit && rest[i].code != ' ') {
            if (last_break > 0) return {last_break};
            if (split_words && i > 0) return {i, true};
        }
        if (may_break_after(rest[i].code)) last_break = i + 1;
    }
    return {rest.size()};
}

std::vector<Line> break_lines(std::span<const Character> rest, const TextFormat& format, float size) {
    const float limit = format.wrap ? format.box.x / size : 0;
    // Without a height limit a long word may be split at once. Otherwise shrinking is tried first:
    // from size 8, splitting starts below 4.8, which is the thirteenth step.
    const bool split_words = format.box.y <= 0 || size < format.size * smallest_for_whole_words;
    std::vector<Line> lines;
    while (!rest.empty()) {
        const LineLength length = next_line_length(rest, limit, split_words);
        lines.push_back(make_line(rest.first(length.characters)));
        lines.back().splits_a_word = length.splits_a_word;
        rest = rest.subspan(length.characters);
    }
    return lines;
}

Vec2 extent_in_ems(const std::vector<Line>& lines, const Font& font, const TextFormat& format) {
    if (lines.empty()) return {};
    // Three lines at a line height of 1.2 with capitals 0.7 high take 2 * 1.2 + 0.7 = 3.1 ems.
    return {std::ranges::max(lines, {}, &Line::width).width,
            static_cast<float>(lines.size() - 1) * format.line_height + font.capital_height()};
}

bool fits(Vec2 extent, Vec2 box) {
    return (box.x <= 0 || extent.x <= box.x) && (box.y <= 0 || extent.y <= box.y);
}

}  // namespace

TextLayout lay_out_text(std::string_view utf8, const Font& font, const TextFormat& format) {
    const std::vector<Character> characters = shape(utf8, font, format);
    TextLayout layout;
    std::vector<Line> lines;
    // Sizes run 8, 7.68, 7.37 and so on, and the first that fits is kept. An empty text has no
    // extent and fits at once.
    for (layout.size = format.size;; layout.size *= shrink_step) {
        lines = break_lines(characters, format, layout.size);
        layout.extent = extent_in_ems(lines, font, format) * layout.size;
        if (fits(layout.extent, format.box)) break;
    }

    layout.lines = static_cast<int>(lines.size());
    float baseline = -font.capital_height() * layout.size;
    for (const Line& line : lines) {
        float x = (layout.extent.x - line.width * layout.size) * format.alignment;
        std::optional<Rect> ink;
        for (const Character& character : line.characters) {
            if (character.code > ' ') {
                const Vec2 pen{x, baseline};
                layout.glyphs.push_back({character.glyph, pen, character.ink});
                const Glyph& glyph = *character.glyph;
                if (glyph.index == 0) ++layout.missing_characters;
                const Rect drawn{pen + glyph.ink.min * layout.size, pen + glyph.ink.max * layout.size};
                ink = ink ? ink->united(drawn) : drawn;
            }
            x += character.advance * layout.size;
        }
        // Lines without ink add nothing here, so an index into line_inks is not always a line
        // number.
        if (ink) layout.line_inks.push_back(*ink);
        layout.splits_a_word = layout.splits_a_word || line.splits_a_word;
        baseline -= format.line_height * layout.size;
    }
    return layout;
}

}  // namespace ashfall
