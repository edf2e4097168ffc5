#include "platform/render/stamps.h"

#include <array>

namespace ashfall {
namespace {

struct StampSheet {
    Texture texture{paint_stamps()};
};

Vec2 place_on_sheet(Stamp stamp, float x, float y) {
    return {(static_cast<float>(stamp) + x) / stamp_names.size(), y};
}

/// Cutting the corners costs more vertices than it saves pixels below this size.
constexpr float smallest_cut_stamp = 24;

void draw_band(DrawContext& context, std::span<const RibbonPoint> points, Stamp stamp, Color tint,
               Blend blend, DepthTest depth) {
    const View& view = context.view;
    const Texture& sheet = context.shared.get<StampSheet>().texture;
    QuadBatch::Quad quad;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        const Vec3 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
        // Thinner than a pixel it would break up, so it grows fainter instead.
        const float width = std::max({point.width, 1.5f * view.pixel_size_at(point.position), 1e-6f});
        const Vec3 side =
            normalized(cross(along, view.orthographic ? view.forward : point.position - view.position)) *
            (width / 2);
        const ColorBytes color = to_bytes(to_rgba(point.color * tint) * Vec4(1, 1, 1, point.width / width));
        quad = {{quad[3],
                 quad[2],
                 {point.position + side, place_on_sheet(stamp, 0.5f, 1), color},
                 {point.position - side, place_on_sheet(stamp, 0.5f, 0), color}}};
        if (i > 0) context.quads.add(sheet, quad, blend, depth);
    }
}

}  // namespace

void read_value(const Value& value, Stamp& stamp) {
    std::vector<std::pair<std::string_view, Stamp>> words;
    for (const std::string_view name : stamp_names)
        words.emplace_back(name, static_cast<Stamp>(words.size()));
    stamp = value.choice(words);
}

void draw_stamp(DrawContext& context, Stamp stamp, Vec3 centre, Vec3 across, Vec3 up, Color color,
                Blend blend) {
    const ColorBytes bytes = to_bytes(to_rgba(color));
    if (bytes.a == 0) return;
    // A stamp out of sight would still cost the rasteriser its vertices and its clipping, on the thread
    // that the frame waits for; a weather's particles, wrapped into a window wider than the view, and a
    // map's splashes are close to half of all stamps.
    if (!context.view.sees(centre, length(across) + length(up))) return;
    const auto corner = [&](float x, float y) {
        return QuadBatch::Vertex{centre + across * (2 * x - 1) + up * (2 * y - 1),
                                 place_on_sheet(stamp, x, y), bytes};
    };
    const Texture& sheet = context.shared.get<StampSheet>().texture;
    const StampOutline outline = outline_of(stamp);
    const float pixels = std::min(length(across), length(up)) / context.view.pixel_size_at(centre);
    if (!outline.round || !(pixels > smallest_cut_stamp)) {
        context.quads.add(sheet, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, blend);
        return;
    }
    // The octagon whose sides touch the square's, from (1, t) round to (1, -t); t is tan(22.5 degrees).
    constexpr float t = 0.414213562f;
    constexpr std::array<Vec2, 8> octagon = {Vec2{1, t},   Vec2{t, 1},   Vec2{-t, 1}, Vec2{-1, t},
                                             Vec2{-1, -t}, Vec2{-t, -1}, Vec2{t, -1}, Vec2{1, -t}};
    const auto at = [&](int i, float scale) {
        const Vec2 offset = octagon[i % octagon.size()] * scale;
        return corner((offset.x + 1) / 2, (offset.y + 1) / 2);
    };
    const float outer = outline.outer;
    if (outline.hole == 0) {
        // A strip down the middle and one at either side.
        for (const auto& [a, b, c, d] :
             {std::array{5, 6, 1, 2}, std::array{6, 7, 0, 1}, std::array{2, 3, 4, 5}})
            context.quads.add(sheet, {at(a, outer), at(b, outer), at(c, outer), at(d, outer)}, blend);
        return;
    }
    // A band between the octagon and a smaller one in the hole, with its corners at the same angles.
    const float inner = outline.hole * 0.923879533f;
    for (int i = 0; i < static_cast<int>(octagon.size()); ++i)
        context.quads.add(sheet, {at(i, outer), at(i + 1, outer), at(i + 1, inner), at(i, inner)}, blend);
}

void draw_ribbon(DrawContext& context, std::span<const RibbonPoint> points, Stamp stamp,
                 const Material* material) {
    const Material plain;
    if (!material) material = &plain;
    if (material->behind.a > 0)
        draw_band(context, points, stamp, material->behind, Blend::alpha, DepthTest::behind);
    draw_band(context, points, stamp, material->color,
              material->blend == Blend::additive ? Blend::additive : Blend::alpha,
              material->through_walls ? DepthTest::always : DepthTest::in_front);
}

}  // namespace ashfall
