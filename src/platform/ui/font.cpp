/*
 * Loads fonts through FreeType, measures their glyphs in ems and renders them as distance fields.
 * Font::named opens each font once and keeps it in a shared library; glyph measures a character on
 * first use, turning to the fallback fonts if need be, and caches the result. Pixels are made
 * separately, by render for one glyph or by render_all for many, which spreads them over threads
 * that each open their own faces.
 */
#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <future>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/data/assets.h"

namespace ashfall {
namespace {

/// Asked in this order for a character that a font lacks.
constexpr std::array fallback_fonts{"body", "japanese"};

FT_Library start_freetype() {
    FT_Library freetype = nullptr;
    if (FT_Init_FreeType(&freetype) != 0) throw std::runtime_error("cannot start FreeType");
    const int spread = DistanceField::spread;
    // The spread is set on the renderer that makes distance fields from bitmaps, since
    // render_field goes by way of one.
    FT_Property_Set(freetype, "bsdf", "spread", &spread);
    return freetype;
}

/// Owns FreeType and the fonts, so that the fonts are closed first.
struct FontLibrary {
    FontLibrary() : freetype(start_freetype()) {}
    ~FontLibrary() {
        // FT_Done_FreeType closes any face still open, so a font destroyed after it would close
        // its face a second time.
        fonts.clear();
        FT_Done_FreeType(freetype);
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FT_Library freetype = nullptr;
    std::map<std::string, Font, std::less<>> fonts;
};

FontLibrary& library() {
    // NOLINTNEXTLINE(process-state): FreeType and the built-in fonts, which never change
    static FontLibrary instance;
    return instance;
}

DistanceField render_field(FT_Face face, unsigned index) {
    // Going through a coverage bitmap is several times faster than measuring the outline itself,
    // and is not confused by contours that overlap.
    FT_GlyphSlot slot = face->glyph;
    // The load draws the coverage bitmap and the second render turns that into distances, so the
    // order matters. A glyph without ink, such as a space, has no width and gives an empty field.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0 ||
        slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    DistanceField field{static_cast<int>(slot->bitmap.width),
                        static_cast<int>(slot->bitmap.rows),
                        slot->bitmap_left,
                        slot->bitmap_top,
                        {}};
    for (std::ptrdiff_t row = 0; row < field.height; ++row) {
        // Rows are stepped by pitch, which may be more than the width, and are packed tightly in
        // the field.
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, field.width,
                    std::back_inserter(field.pixels));
    }
    return field;
}

float in_ems(FT_Face face, FT_Pos font_units) {
    // In a font of 1000 units per em, 700 units become 0.7.
    return static_cast<float>(font_units) / static_cast<float>(face->units_per_EM);
}

}  // namespace

const Font& Font::named(std::string_view name) {
    auto& fonts = library().fonts;
    if (const auto found = fonts.find(name); found != fonts.end()) return found->second;
    const std::string key(name);
    // Map entries do not move when others are added, so the reference stays good. If the font
    // cannot be opened, the constructor throws and nothing is stored.
    return fonts.try_emplace(key, key).first->second;
}

Font::Font(const std::string& name) : file_(read_asset("fonts/" + name + ".font").value_or("")) {
    FT_Face face = open_in(library().freetype);
    if (face == nullptr) throw std::runtime_error("there is no font named '" + name + "'");
    face_.reset(face);
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    // The top of an unscaled H above the baseline stands for the height of the capitals.
    capital_height_ = in_ems(face, face->glyph->metrics.horiBearingY);
}

void Font::CloseFace::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

const Glyph& Font::glyph(char32_t character) const {
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) return found->second;
    Glyph glyph = load(character);
    for (const char* fallback : fallback_fonts) {
        // Index 0 means that the font lacks the character. This calls load and not glyph, which
        // would go through the fallbacks again from within a fallback. The glyph keeps a pointer
        // to the font that supplied it, so it is later rendered from the right face.
        if (glyph.index == 0) glyph = named(fallback).load(character);
    }
    return glyphs_[character] = glyph;
}

Glyph Font::load(char32_t character) const {
    const unsigned index = FT_Get_Char_Index(face_.get(), character);
    FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_SCALE);
    const FT_Glyph_Metrics& metrics = face_->glyph->metrics;
    const Vec2 top_left{in_ems(face_.get(), metrics.horiBearingX), in_ems(face_.get(), metrics.horiBearingY)};
    const Vec2 size{in_ems(face_.get(), metrics.width), in_ems(face_.get(), metrics.height)};
    // The y axis points up from the baseline: a top at 0.7 and a height of 0.9 put the bottom at
    // -0.2.
    return {this,
            index,
            in_ems(face_.get(), metrics.horiAdvance),
            {{top_left.x, top_left.y - size.y}, {top_left.x + size.x, top_left.y}}};
}

float Font::kerning(const Glyph& left, const Glyph& right) const {
    // Glyph indices mean something only within their own font, so a pair with a fallback glyph
    // gets no kerning.
    if (left.font != this || right.font != this) return 0;
    FT_Vector shift{};
    FT_Get_Kerning(face_.get(), left.index, right.index, FT_KERNING_UNSCALED, &shift);
    return in_ems(face_.get(), shift.x);
}

DistanceField Font::render(const Glyph& glyph) const {
    return render_field(face_.get(), glyph.index);
}

FT_FaceRec_* Font::open_in(FT_LibraryRec_* freetype) const {
    FT_Face face = nullptr;
    // FreeType does not copy these bytes but reads them as long as the face is open, so file_ has
    // to stay unchanged until then.
    if (FT_New_Memory_Face(freetype, reinterpret_cast<const FT_Byte*>(file_.data()),
                           static_cast<FT_Long>(file_.size()), 0, &face) != 0) {
        return nullptr;
    }
    FT_Set_Pixel_Sizes(face, 0, DistanceField::pixels_per_em);
    return face;
}

std::vector<DistanceField> Font::render_all(std::span<const Glyph* const> glyphs) {
    // Below this, starting FreeType and opening the faces again costs more than it saves.
    constexpr std::size_t fewest_a_thread = 4;
    constexpr std::size_t most_threads = 8;
    // Ten glyphs make two threads; fewer than eight are rendered right here. The hardware count
    // may be reported as 0, hence the floor of 1.
    const std::size_t threads = std::min({glyphs.size() / fewest_a_thread, most_threads,
                                          std::max<std::size_t>(std::thread::hardware_concurrency(), 1)});
    std::vector<DistanceField> fields(glyphs.size());
    if (threads <= 1) {
        for (std::size_t i = 0; i < glyphs.size(); ++i) fields[i] = glyphs[i]->font->render(*glyphs[i]);
        return fields;
    }
    const auto render_share = [&](std::size_t first) {
        // A FreeType library and its faces must not be used by several threads at once, and
        // rendering overwrites the face's glyph slot, so each share has its own.
        const FT_Library freetype = start_freetype();
        std::map<const Font*, FT_Face> faces;
        // Shares take turns: with three threads, share 1 renders glyphs 1, 4, 7 and so on. No two
        // write the same element, so fields needs no lock.
        for (std::size_t i = first; i < glyphs.size(); i += threads) {
            auto [face, is_new] = faces.try_emplace(glyphs[i]->font);
            if (is_new) face->second = glyphs[i]->font->open_in(freetype);
            // The same bytes opened before, so only a lack of memory could stop them now; the glyph is
            // then left without ink.
            if (face->second != nullptr) fields[i] = render_field(face->second, glyphs[i]->index);
        }
        FT_Done_FreeType(freetype);  // It closes the faces as well.
    };
    // Declared after what the shares refer to, so if something throws, these futures are destroyed
    // first and wait for their threads.
    std::vector<std::future<void>> shares;
    for (std::size_t first = 1; first < threads; ++first)
        shares.push_back(std::async(std::launch::async, render_share, first));
    // The calling thread does the first share itself, which is why the loop above starts at 1.
    render_share(0);
    // Waits for each share and rethrows what it threw.
    for (std::future<void>& share : shares) share.get();
    return fields;
}

}  // namespace ashfall
