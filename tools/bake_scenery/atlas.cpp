/*
 * Gives flat faces their own rectangles of light in one shared picture. Faces are added first,
 * each measured in its own axes and sized by its distance from the field; lay_out() then packs
 * them and fixes the picture's height; bake() lights every texel for each weather. The three must
 * run in that order, since baking relies on the places and size that packing sets. Patches keep
 * spans of corners, so the model must outlive the atlas.
 */
#include "atlas.h"

#include <numeric>

#include "ground.h"
#include "parallel.h"
#include "sheet.h"

namespace ashfall {
namespace {

constexpr float texels_in_field = 4.5f;
/// At this distance from the field a face has half as many texels to a unit.
constexpr float halving_distance = 10;
constexpr float fewest_texels = 5;
constexpr int largest_patch = 250;

Vec3 longest_edge(std::span<const ModelData::Corner> corners) {
    Vec3 longest;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 edge = corners[(i + 1) % corners.size()].position - corners[i].position;
        // A square keeps its first edge, however its lengths were rounded.
        if (length(edge) > 1.001f * length(longest)) longest = edge;
    }
    return longest;
}

}  // namespace

bool Atlas::add(std::span<const ModelData::Corner> corners) {
    const Vec3 out = flat_normal(corners);
    // With up square to the longest edge, across runs along that edge, which keeps the box tight
    // around long faces. Multiplying a position by the axes from the left gives its coordinates in
    // them.
    const Vec3 up = normalize(cross(out, longest_edge(corners)));
    Patch patch{corners, Mat3(cross(up, out), up, out)};
    for (const ModelData::Corner& corner : corners) patch.box.include(corner.position * patch.axes);

    const Vec3 centre = centre_of(corners);
    // Inside the field this is 4.5 texels to a unit, 10 units away 2.25, and 30 units away 1.125.
    const float density =
        texels_in_field / (1 + distance(centre, clamp(centre, field_.min, field_.max)) / halving_distance);
    const Vec2 texels = Vec2(patch.box.size()) * density;
    if (std::max(texels.x, texels.y) < fewest_texels) return false;
    // The extra texel is there because edges run through texel middles: 4 units at 4.5 make 18
    // steps and need 19 texels.
    patch.size = clamp(glm::ivec2(round(texels)) + 1, 1, largest_patch);
    patches_.push_back(patch);
    return true;
}

std::vector<glm::u16vec2> Atlas::lay_out() {
    std::vector<std::size_t> order(patches_.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, so that patches of like height share a row and little is wasted above them.
    // Equal heights keep the order in which they were added.
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t index) { return patches_[index].size.y; });
    glm::ivec2 pen(0);
    for (const std::size_t index : order) {
        Patch& patch = patches_[index];
        if (pen.x + patch.size.x > size_.x) pen = {0, size_.y};
        patch.place = pen;
        pen.x += patch.size.x;
        size_.y = std::max(size_.y, pen.y + patch.size.y);
    }

    // A face's edges run through the middles of its outermost texels, so patches need no gaps.
    std::vector<glm::u16vec2> places;
    // A second pass, because the final height is known only once everything is placed. It follows
    // the order of adding, not of packing, so that callers can match places to their faces.
    for (const Patch& patch : patches_) {
        for (const ModelData::Corner& corner : patch.corners) {
            const Vec2 share((corner.position * patch.axes - patch.box.min) / max(patch.box.size(), 1e-6f));
            places.emplace_back(
                round((Vec2(patch.place) + 0.5f + share * Vec2(patch.size - 1)) / Vec2(size_) * 65535.0f));
        }
    }
    return places;
}

void Atlas::bake(const Lighting& lighting, std::span<BakedLight> weathers) const {
    for (BakedLight& weather : weathers) weather.atlas = Image(size_.x, size_.y, 3);
    in_parallel(patches_.size(), [&](std::size_t number) {
        const Patch& patch = patches_[number];
        const auto spot_at = [&](Vec2 texel) {
            constexpr float lift = 0.02f;
            const Vec2 inset = min(Vec2(patch.box.size()) / 2.0f, 0.04f);
            // The small terms put a patch one texel wide at its middle: 1e-4 / 2e-4 is 0.5, where
            // the plain division would be 0 / 0.
            const Vec2 share = (texel + 1e-4f) / (Vec2(patch.size - 1) + 2e-4f);
            const Vec2 place = clamp(Vec2(patch.box.min) + share * Vec2(patch.box.size()),
                                     Vec2(patch.box.min) + inset, Vec2(patch.box.max) - inset + 1e-5f);
            return Spot{patch.axes * Vec3(place, patch.box.max.z + lift), patch.axes[2]};
        };
        const std::vector<Lights> lights = light_sheet({{0, 0}, patch.size, spot_at, 3}, lighting);
        for (std::size_t index = 0; index < lights.size(); ++index) {
            const glm::ivec2 texel = patch.place + glm::ivec2(index % patch.size.x, index / patch.size.x);
            for (std::size_t weather = 0; weather < weathers.size(); ++weather) {
                store_light(lights[index].in[weather], weathers[weather].atlas.at(texel.x, texel.y));
            }
        }
    });
}

}  // namespace ashfall
