/*
 * Turns rectangles, pictures and glyphs into quads with premultiplied vertex colours and adds them
 * to the context's batch. Pictures and glyph distance fields live in two atlases kept in the
 * shared graphics, so painters with the same shared graphics reuse them. A picture is prepared
 * first and its patch handed to the drawing call, while a glyph that nobody prepared is rendered
 * on first use. Either way the geometry ends in one function, which clips, tints and transforms.
 */
#include "platform/ui/painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/ui/font.h"
#include "platform/ui/sprite_image.h"

namespace ashfall {
namespace {

constexpr float most_halvings = 4;
/// How much a distance field's value changes over one em.
constexpr float field_per_em = 0.5f * DistanceField::pixels_per_em / DistanceField::spread;
/// The field ends at 0; ink that reached so far would show the glyph's quad.
constexpr float outermost_edge = 0.02f;

/// Sprites, each at the resolutions that have been needed. That spares the sampler its mipmaps.
struct PictureAtlas {
    Atlas atlas{4};
    std::map<std::pair<const SpriteImage*, int>, AtlasPatch> patches;
};

struct GlyphAtlas {
    struct Entry {
        AtlasPatch patch;
        Rect place;  ///< In ems from the pen.
    };

    const Entry& find_or_add(const Glyph& glyph) {
        const auto found = entries.find(&glyph);
        return found != entries.end() ? found->second : add(glyph, glyph.font->render(glyph));
    }

    void prepare(const Glyph& glyph) {
        if (!is_gathering) {
            find_or_add(glyph);
        } else if (entries.try_emplace(&glyph).second) {
            // Nothing draws while glyphs are gathered, so the entry can stay empty until they are rendered.
            gathered.push_back(&glyph);
        }
    }

    void add_gathered() {
        std::vector<DistanceField> fields = Font::render_all(gathered);
        for (std::size_t i = 0; i < gathered.size(); ++i) add(*gathered[i], std::move(fields[i]));
        gathered.clear();
    }

    Atlas atlas{1};
    // The keys are addresses, so a glyph must not move. References to entries outlast later
    // insertions, as the map never moves its elements.
    std::unordered_map<const Glyph*, Entry> entries;
    bool is_gathering = false;
    std::vector<const Glyph*> gathered;

private:
    const Entry& add(const Glyph& glyph, DistanceField field) {
        Entry& entry = entries[&glyph];
        // A blank glyph keeps its empty entry, so it is not rendered again, and its empty place
        // yields no quad that would need a page.
        if (field.pixels.empty()) return entry;
        Image picture(field.width, field.height, 1);
        picture.pixels = std::move(field.pixels);
        const Vec2 corner(field.left, field.top - field.height);
        constexpr float em = DistanceField::pixels_per_em;
        // The rectangle runs between the centres of the outermost pixels: a field 32 wide with its
        // left at -4 spans -3.5 to 27.5 before the division.
        const Rect place{(corner + 0.5f) / em, (corner + Vec2(field.width, field.height) - 0.5f) / em};
        return entry = {atlas.add(picture), place};
    }
};

// The scale comes from the length of the matrix's y column and the view's pixel size at its
// origin. The lower bound keeps this division, and later ones by the result, away from zero.
float pixels_per_unit(const View& view, const Mat4& matrix) {
    constexpr float least = 1e-4f;
    return std::max(length(Vec3(matrix[1])) / std::max(view.pixel_size_at(Vec3(matrix[3])), least), least);
}

}  // namespace

Painter::Painter(DrawContext& context, const Appearance& appearance, Blend blend, DepthTest depth)
    : context_(context),
      appearance_(appearance),
      blend_(blend),
      depth_(depth),
      pixels_per_unit_(pixels_per_unit(context.view, appearance.matrix)) {}

void Painter::fill(const Rect& place, const Gradient& colors) {
    if (const auto quad = make_quad(place, {}, colors)) context_.quads.add_plain(*quad, depth_);
}

const AtlasPatch& Painter::prepare(const SpriteImage& image, Vec2 size) {
    // Picture pixels per screen pixel. A picture 256 pixels wide drawn 60 wide has 4.27, log2 of
    // that is 2.09, and two halvings leave 64, still enough. The axis with less to spare decides.
    const Vec2 excess = image.natural_size() * SpriteImage::pixels_per_unit / (size * pixels_per_unit_);
    const float halvings = std::clamp(std::log2(std::min(excess.x, excess.y)), 0.0f, most_halvings);
    const std::pair key(&image, floor_to_int(halvings));
    auto& pictures = context_.shared.get<PictureAtlas>();
    const auto found = pictures.patches.find(key);
    if (found != pictures.patches.end()) return found->second;
    return pictures.patches[key] = pictures.atlas.add(image.load(key.second));
}

void Painter::picture(const AtlasPatch& patch, const Rect& part, const Rect& place, const Gradient& colors) {
    const auto quad = make_quad(place, {patch.area.at(part.min), patch.area.at(part.max)}, colors);
    // Additive painters use this blend too, as their quads carry an alpha of 0.
    if (quad) context_.quads.add(*patch.page, *quad, Blend::premultiplied, depth_);
}

void Painter::glyph(const Glyph& glyph, Vec2 pen, float size, const Gradient& colors, Stroke stroke) {
    const GlyphAtlas::Entry& entry = context_.shared.get<GlyphAtlas>().find_or_add(glyph);
    // The ramp is one screen pixel plus the blur, as a change of the field. It is centred on the
    // outline, which lies at 0.5 until the spread pushes it outwards. Without spread, a ramp of
    // 0.2 starts at 0.4 and has a steepness of 5.
    const float ramp = (1 / (size * pixels_per_unit_) + stroke.blur) * field_per_em;
    const float edge = std::max(0.5f - stroke.spread * field_per_em - ramp / 2, outermost_edge);
    const auto quad = make_quad({pen + entry.place.min * size, pen + entry.place.max * size},
                                entry.patch.area, colors, {edge, 1 / ramp});
    if (quad) context_.quads.add_distance_field(*entry.patch.page, *quad, depth_);
}

void Painter::prepare(const Glyph& glyph) {
    context_.shared.get<GlyphAtlas>().prepare(glyph);
}

void Painter::prepare_glyphs_together(SharedGraphics& shared, const std::function<void()>& preparing) {
    GlyphAtlas& glyphs = shared.get<GlyphAtlas>();
    glyphs.is_gathering = true;
    const auto finish = [&] {
        glyphs.is_gathering = false;
        glyphs.add_gathered();
    };
    try {
        preparing();
    } catch (...) {
        // The glyphs noted so far have empty entries and would stay invisible unless they were
        // rendered before the exception goes on.
        finish();
        throw;
    }
    finish();
}

std::size_t Painter::pictures_prepared(SharedGraphics& shared) {
    return shared.get<PictureAtlas>().patches.size();
}

std::optional<QuadBatch::Quad> Painter::make_quad(const Rect& place, const Rect& area, const Gradient& colors,
                                                  Vec2 edge) const {
    const Rect shown = appearance_.clip ? place.overlap(*appearance_.clip) : place;
    if (shown.is_empty()) return std::nullopt;
    const auto corner = [&](float x, float y) {
        // Shares are taken of the whole place, not of its visible part, so clipping cuts the
        // picture and the gradient instead of squeezing them.
        const Vec2 shares = place.shares_of({x, y});
        const Color color = colors.at(shares.y) * appearance_.tint;
        const float alpha = clamp01(color.a);
        // Premultiplied colour that hides nothing is added light.
        const Vec4 premultiplied(Vec3(color.r, color.g, color.b) * alpha,
                                 blend_ == Blend::additive ? 0 : alpha);
        return QuadBatch::Vertex{transform_point(appearance_.matrix, {x, y, 0}), area.at(shares),
                                 to_bytes(premultiplied), edge};
    };
    return QuadBatch::Quad{corner(shown.min.x, shown.min.y), corner(shown.min.x, shown.max.y),
                           corner(shown.max.x, shown.max.y), corner(shown.max.x, shown.min.y)};
}

}  // namespace ashfall
