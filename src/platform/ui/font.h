#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/rect.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace ashfall {

class Font;

/// One character of one font. Lengths are in ems.
struct Glyph {
    const Font* font = nullptr;  ///< The fall-back font when the one asked for lacks the character.
    unsigned index = 0;          ///< 0 when no font has the character, which then shows as a blank box.
    float advance = 0;
    Rect ink;  ///< What its outline covers, from the pen on the baseline, y up.
};

/// A glyph drawn as distances to its outline, which keeps its edge sharp at any scale.
/// 128 is on the outline and higher values are inside.
struct DistanceField {
    static constexpr int pixels_per_em = 64;
    static constexpr int spread = 8;  ///< How far from the outline distances reach, in pixels.

    int width = 0;
    int height = 0;
    int left = 0;  ///< Of the top left pixel, from the pen on the baseline.
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

/// A typeface under fonts/ in the assets. Measuring needs no graphics context.
class Font {
public:
    /// Loads on first use and lives as long as the process. Throws when there is no such font.
    static const Font& named(std::string_view name);

    explicit Font(const std::string& name);

    const Glyph& glyph(char32_t character) const;
    float kerning(const Glyph& left, const Glyph& right) const;
    float capital_height() const { return capital_height_; }
    DistanceField render(const Glyph& glyph) const;
    /// The fields of all of them, in their order. Rendering costs a millisecond or two a glyph, and a
    /// screen shows dozens that it has not shown before, so they are shared out among threads, each
    /// with a FreeType of its own.
    static std::vector<DistanceField> render_all(std::span<const Glyph* const> glyphs);

private:
    Glyph load(char32_t character) const;
    /// A face of its own for another FreeType, sized for rendering.
    FT_FaceRec_* open_in(FT_LibraryRec_* freetype) const;

    struct CloseFace {
        void operator()(FT_FaceRec_* face) const;
    };

    std::string file_;  ///< The face reads from these bytes for as long as it lives.
    std::unique_ptr<FT_FaceRec_, CloseFace> face_;
    float capital_height_ = 0;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace ashfall
