/*
 * Builds a map of the ground seen from above, with a height, normal, tint and albedo for each
 * texel, and bakes light on it. The constructor draws the model's ground faces into the map; after
 * that it is only read, by height_at() and by the parallel passes of bake(). These make one JPEG
 * per weather for the surface, and a grid of probes for the space above it.
 */
#include "ground.h"

#include "parallel.h"
#include "platform/render/noise.h"
#include "sheet.h"

namespace ashfall {
namespace {

constexpr int tile_size = 120;
constexpr int jpeg_quality = 93;
/// Anything narrower is a marking or litter that lies on some other surface.
constexpr float smallest_surface = 3;
// An upper limit rather than the exact gap, since the number of probes is rounded up to fit the
// field.
const Vec3 probe_spacing{1.25f, 3, 1.25f};
/// Probes stand where a person's chest is.
constexpr float lowest_probe = 1.1f;

Vec2 plan(Vec3 place) {
    return {place.x, place.z};
}
// Twice the signed area of the triangle that a and b span; the sign turns with the winding.
float cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Broad stains and, in the wet, puddles that mirror the sky. Painted into the light, they cost nothing to
/// draw.
Vec3 weathered(Vec3 light, Vec2 place, Vec3 albedo, const Climate& climate) {
    constexpr float repeat = 256;
    light *= 1 + 0.35f * layered_noise(place / repeat, 24, 4, 21);
    // Dry weathers get only the broad stains and skip the puddles.
    if (climate.wetness <= 0) return light;
    const float depth = layered_noise(place / repeat, 64, 4, 31);
    const Vec3 soaked = light * blend(0.7f, 0.48f, glm::smoothstep(-0.1f, 0.2f, depth));
    // Dividing by the albedo makes up for the paint that this light will be multiplied by, so a
    // puddle shows the sky on dark ground too. The floor of 0.06 limits that gain to about 17.
    const Vec3 mirrored =
        0.16f * light.g * to_linear(climate.horizon) / to_linear(climate.shade).g / max(albedo, 0.06f);
    // Puddles begin at a depth of 0.24 and are full at 0.31; wetness then fades the whole effect
    // in.
    return blend(light, blend(soaked, 0.4f * soaked + 0.8f * mirrored, glm::smoothstep(0.24f, 0.31f, depth)),
                 climate.wetness);
}

}  // namespace

// The square root spends more of the byte's steps on dark light. A reader has to multiply by
// brightest_light and then square to get the light back.
void store_light(Vec3 light, std::uint8_t* texel) {
    const ColorBytes bytes = to_bytes({sqrt(light) / brightest_light, 1});
    std::copy_n(&bytes.r, 3, texel);
}

// The map starts as level, untinted ground at the field's floor. Later members take their length
// or content from heights_ and tints_, so those two must stay declared before the members that use
// them.
Ground::Ground(const ScenerySource& source)
    : source_(source),
      size_(ceil(plan(source.field.size()) * source.ground_texels)),
      heights_(static_cast<std::size_t>(size_.x) * size_.y, source.field.min.y),
      normals_(heights_.size(), axis::up),
      tints_(heights_.size(), Vec3(1)),
      albedos_(tints_) {
    for (const ModelData::Face& face : source.model.faces) {
        // Asked first, because a stain is a ground face too and covers() could accept it; laid as
        // ground it would replace the surface it should only tint.
        if (is_stain(face)) {
            stain(face);
        } else if (covers(face)) {
            lay(face);
        }
    }
}

bool Ground::is_stain(const ModelData::Face& face) const {
    const ModelData::Surface& surface = source_.model.surfaces[face.surface];
    return surface.ground && surface.paints.front().color.a < 1;
}

bool Ground::covers(const ModelData::Face& face) const {
    const auto corners = source_.model.corners_of(face);
    const Bounds field{source_.field.min - 0.01f, source_.field.max + 0.01f};
    return source_.model.surfaces[face.surface].ground && flat_normal(corners).y > 0.5f &&
           std::ranges::all_of(corners, [&](const auto& corner) { return field.contains(corner.position); });
}

// Whole numbers fall on texel middles: with 40 texels over 10 units, 0.125 from the edge gives 0
// and the edge itself -0.5.
Vec2 Ground::texel_at(Vec3 place) const {
    return plan((place - source_.field.min) / source_.field.size()) * Vec2(size_) - 0.5f;
}

// Places outside the field take the nearest texel on its border, so height_at() has an answer
// anywhere.
std::size_t Ground::index_at(Vec2 texel) const {
    const glm::ivec2 cell = clamp(glm::ivec2(round(texel)), glm::ivec2(0), size_ - 1);
    return static_cast<std::size_t>(cell.y) * size_.x + cell.x;
}

float Ground::height_at(Vec3 place) const {
    return heights_[index_at(texel_at(place))];
}

Spot Ground::spot_at(Vec2 texel) const {
    constexpr float lift = 0.05f;
    const Vec2 place = plan(source_.field.min) + (texel + 0.5f) / Vec2(size_) * plan(source_.field.size());
    const std::size_t index = index_at(texel);
    return {{place.x, heights_[index] + lift, place.y}, normals_[index]};
}

template <class Visit>
void Ground::rasterise(const ModelData::Face& face, const Visit& visit) const {
    const auto corners = source_.model.corners_of(face);
    // Cuts the face into a fan around its first corner, which suits convex outlines.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const std::array triangle{corners[0], corners[i - 1], corners[i]};
        // Off the grid by a hair, so that no texel lies on the edge between two triangles.
        const Vec2 nudge(0.0013f, 0.0031f);
        const Vec2 p = texel_at(triangle[0].position) + nudge;
        const Vec2 q = texel_at(triangle[1].position) + nudge;
        const Vec2 r = texel_at(triangle[2].position) + nudge;
        const float area = cross2(q - p, r - p);
        const glm::ivec2 low = max(glm::ivec2(ceil(min(p, min(q, r)))), 0);
        const glm::ivec2 high = min(glm::ivec2(floor(max(p, max(q, r)))), size_ - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 texel(x, y);
                // Each weight is the share of the corner opposite an edge, and the three add up to
                // 1. Dividing by the signed area makes them positive inside the triangle for
                // either winding.
                const Vec3 weights =
                    Vec3(cross2(r - q, texel - q), cross2(p - r, texel - r), cross2(q - p, texel - p)) / area;
                if (all(greaterThanEqual(weights, Vec3(0)))) visit(index_at(texel), triangle, weights);
            }
        }
    }
}

void Ground::lay(const ModelData::Face& face) {
    const auto outline = source_.model.corners_of(face);
    const Vec3 normal = flat_normal(outline);
    Bounds box;
    for (const ModelData::Corner& corner : outline) box.include(corner.position);
    const bool is_broad = std::min(box.size().x, box.size().z) > smallest_surface;
    const Vec3 albedo = to_linear(source_.model.paint_at(face, outline.front(), 0).color);
    rasterise(face, [&](std::size_t texel, const auto& corners, Vec3 weights) {
        const float height =
            dot(weights, Vec3(corners[0].position.y, corners[1].position.y, corners[2].position.y));
        // The highest face wins, whatever the order; at equal heights the later one does.
        if (height < heights_[texel]) return;
        if (is_broad) albedos_[texel] = albedo;
        heights_[texel] = height;
        normals_[texel] = normal;
    });
}

void Ground::stain(const ModelData::Face& face) {
    rasterise(face, [&](std::size_t texel, const auto& corners, Vec3 weights) {
        const ModelData::Corner between{
            .fade = dot(weights, Vec3(corners[0].fade, corners[1].fade, corners[2].fade))};
        const Color color = source_.model.paint_at(face, between, 0).color;
        // Paint of 0.5 changes nothing, and opaque 0.25 gives 0.5. Light is stored as its square
        // root, so squaring the tint here makes it scale the stored value by exactly that 0.5.
        // Overlapping stains multiply.
        const Vec3 tint = blend(Vec3(1), 2.0f * to_rgb(color), color.a);
        tints_[texel] *= tint * tint;
    });
}

// The texel counts twice and its four neighbours once: a lone 0.4 among ones becomes (0.8 + 4) / 6
// = 0.8, which softens the edges of stains.
Vec3 Ground::soft_tint(Vec2 texel) const {
    Vec3 sum = 2.0f * tints_[index_at(texel)];
    for (const Vec2& step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
        sum += tints_[index_at(texel + step)];
    return sum / 6.0f;
}

void Ground::bake(const Lighting& lighting, std::span<BakedLight> weathers) const {
    bake_pictures(lighting, weathers);
    bake_probes(lighting, weathers);
}

void Ground::bake_pictures(const Lighting& lighting, std::span<BakedLight> weathers) const {
    std::vector<Image> pictures(weathers.size(), Image(size_.x, size_.y, 3));
    // Rounded up, so 300 texels make three tiles, the last only 60 wide. Tiles don't overlap, so
    // the tasks can write to the same pictures.
    const glm::ivec2 tiles = (size_ + tile_size - 1) / tile_size;
    in_parallel(static_cast<std::size_t>(tiles.x) * tiles.y, [&](std::size_t tile) {
        const glm::ivec2 first = glm::ivec2(tile % tiles.x, tile / tiles.x) * tile_size;
        const Sheet sheet{first, min(size_ - first, tile_size), [&](Vec2 texel) { return spot_at(texel); },
                          3};
        const std::vector<Lights> lights = light_sheet(sheet, lighting);
        for (std::size_t index = 0; index < lights.size(); ++index) {
            const glm::ivec2 texel = first + glm::ivec2(index % sheet.size.x, index / sheet.size.x);
            for (std::size_t weather = 0; weather < weathers.size(); ++weather) {
                const Vec3 light = lights[index].in[weather] * soft_tint(texel);
                store_light(weathered(light, Vec2(texel) / source_.ground_texels, albedos_[index_at(texel)],
                                      weathers[weather].climate),
                            pictures[weather].at(texel.x, texel.y));
            }
        }
    });
    // Encoding needs whole pictures, so it waits until the pass over the tiles is done.
    in_parallel(weathers.size(), [&](std::size_t weather) {
        weathers[weather].ground_jpeg = pictures[weather].encode_jpeg(jpeg_quality);
    });
}

void Ground::bake_probes(const Lighting& lighting, std::span<BakedLight> weathers) const {
    const Bounds& box = source_.field;
    const glm::ivec3 counts = glm::ivec3(ceil(box.size() / probe_spacing)) + 1;
    const std::size_t total = static_cast<std::size_t>(counts.x) * counts.y * counts.z;
    for (BakedLight& weather : weathers) weather.grid = {box, counts, std::vector<ProbeGrid::Stored>(total)};
    in_parallel(total, [&](std::size_t index) {
        // x runs fastest, then z, then y. With 9 probes along x and 5 along z, index 100 is x 1, z
        // 1, y 2.
        const Vec3 cell(index % counts.x, index / counts.x / counts.z, index / counts.x % counts.z);
        Spot spot{box.min + box.size() * cell / Vec3(counts - 1)};
        // Probes that would be buried or too near the ground are lit from 1.1 above it, though
        // they keep their cell in the grid.
        spot.position.y = std::max(spot.position.y, height_at(spot.position) + lowest_probe);
        const Lights sky = lighting.ambient(spot, 0);
        const Lights lamps = lighting.lamps(spot);
        for (std::size_t weather = 0; weather < weathers.size(); ++weather) {
            weathers[weather].grid.probes[index] =
                ProbeGrid::store({sky.in[weather], lamps.in[weather], lighting.sun(spot, weather)});
        }
    });
}

}  // namespace ashfall
