/*
 * Paints the tiles, the stamp sheet and the clouds by evaluating a function of the place at every
 * texel. `relief` gives the shade of a pattern and `coverage` the shape of a stamp; `paint` clamps
 * either to a byte. The patterns are painted in the background, and their futures wait in a store
 * shared by the whole process until `take_painted_patterns` collects them. Everything that tiles
 * relies on noise whose period is a whole number of cells over the unit square.
 */
#include "platform/render/patterns.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <numbers>

#include "platform/base/process_state.h"
#include "platform/render/noise.h"

namespace ashfall {
namespace {

constexpr float full_turn = 2 * std::numbers::pi_v<float>;

/// A square of one channel from a function of the place, (0, 0) to (1, 1).
template <class Value>
Image paint(int size, Value value) {
    Image image(size, size, 1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples the middle of each texel, so the first and last lie equally far from the
            // edge and tiles meet evenly.
            const Vec2 place = (Vec2(x, y) + 0.5f) / static_cast<float>(size);
            *image.at(x, y) =
                static_cast<std::uint8_t>(std::lround(255 * std::clamp(value(place), 0.0f, 1.0f)));
        }
    }
    return image;
}

// The scale and the period must be the same number, or the noise would not meet itself at the
// tile's edge. The same holds for the direct calls of `smooth_noise` below.
float grain(Vec2 place, int cells, int seed) {
    return smooth_noise(place * static_cast<float>(cells), glm::ivec2(cells), seed);
}

/// 1 above `high`, 0 below `low`.
float above(float low, float high, float value) {
    return glm::smoothstep(low, high, value);
}

struct Block {
    float tone;   ///< From -1 to 1, the same over one block.
    float joint;  ///< 1 in the gap between blocks.
};

/// Blocks laid in rows, every other row shifted by `stagger` of a block.
Block block_at(Vec2 place, Vec2 count, float stagger, float gap) {
    Vec2 grid = place * count;
    // Wrapping makes a shifted block that leaves on the right come back on the left with the same
    // tone: with 10 blocks and a shift of 0.5, 9.8 becomes 0.3. A staggered pattern needs an even
    // number of rows, or the shift would break where tiles meet.
    grid.x = std::fmod(grid.x + stagger * std::fmod(std::floor(grid.y), 2.0f), count.x);
    // Dividing by the count turns the distance back into shares of the tile, so joints are equally
    // wide both ways even round oblong blocks.
    const Vec2 to_edge = (0.5f - abs(fract(grid) - 0.5f)) / count;
    return {lattice_noise(glm::ivec2(grid), 0), 1 - above(gap * 0.4f, gap, std::min(to_edge.x, to_edge.y))};
}

/// How much lighter or darker than its colour a place is.
float relief(Pattern pattern, Vec2 place) {
    const float stains = layered_noise(place, 4, 3, 1);
    // Two texels to a cell. The noise table is also 256 wide, so more cells than this would repeat
    // within the tile.
    const float specks = grain(place, 256, 2);
    switch (pattern) {
        case Pattern::asphalt:
            return 0.08f * stains + 0.11f * specks + 0.055f * grain(place, 80, 3) +
                   0.24f * above(0.72f, 0.95f, grain(place, 192, 4));
        case Pattern::concrete:
            return 0.07f * stains + 0.035f * specks + 0.035f * smooth_noise(place * Vec2(40, 3), {40, 3}, 5);
        case Pattern::paving: {
            const Block slab = block_at(place, {6, 6}, 0, 0.004f);
            return 0.07f * slab.tone - 0.3f * slab.joint + 0.06f * stains + 0.04f * specks;
        }
        case Pattern::brick: {
            const Block brick = block_at(place, {10, 24}, 0.5f, 0.005f);
            // Blending, not subtracting, gives the joints one darkness whatever the tone of the
            // brick beside them.
            return std::lerp(0.13f * brick.tone, -0.2f, brick.joint) + 0.08f * stains + 0.04f * specks +
                   0.03f;
        }
        case Pattern::planks: {
            const Block plank = block_at(place, {2, 14}, 0.37f, 0.004f);
            // Fine across the plank and long along it, like the grain of wood.
            return 0.1f * plank.tone - 0.35f * plank.joint +
                   0.07f * smooth_noise(place * Vec2(8, 200), {8, 200}, 6);
        }
        case Pattern::ribs:
            // Doubling and clamping the sine flattens the tops and bottoms. Sixteen whole waves
            // let the tile close.
            return 0.14f * std::clamp(2 * std::sin(place.x * 16 * full_turn), -1.0f, 1.0f) + 0.08f * stains;
        case Pattern::soil: return 0.12f * stains + 0.09f * grain(place, 48, 7) + 0.1f * specks;
        case Pattern::ripples:
            return 0.08f * stains +
                   0.2f * above(0.35f, 0.8f, smooth_noise(place * Vec2(12, 48), {12, 48}, 8) + 0.4f * stains);
        case Pattern::flaking:
            return 0.05f * specks -
                   0.3f *
                       above(0.15f, 0.5f, layered_noise(place, 16, 4, 12) + 0.5f * stains + 0.12f * specks);
        case Pattern::none: break;
    }
    return 0;
}

float coverage(Stamp stamp, Vec2 place) {
    const Vec2 offset = place * 2.0f - 1.0f;
    // The factor brings the radius to 1 at about 0.95 of the way to the side, so round stamps end
    // inside their square.
    const float radius = length(offset) * 1.05f;
    const float soft = 1 - above(0, 1, radius);
    switch (stamp) {
        case Stamp::soft: return soft * (0.4f + 0.6f * soft);
        // The noise multiplies `soft`, which is zero outside the disc, so it can roughen the edge
        // but never paint beyond it.
        case Stamp::smoke: return above(0, 0.8f, soft * (1 + 0.9f * layered_noise(place, 4, 3, 9)));
        case Stamp::flame: return above(0.15f, 0.55f, soft * (1 + 1.1f * layered_noise(place, 5, 2, 10)));
        case Stamp::drop: return 1 - above(0.8f, 0.95f, radius);
        case Stamp::flake:
            return 1 - above(0.75f, 0.85f,
                             std::max(std::abs(offset.x + 0.25f * offset.y) * 1.2f,
                                      std::abs(offset.y) + 0.2f * offset.x));
        case Stamp::ring: return above(0.55f, 0.88f, radius) * (1 - above(0.88f, 1, radius));
        case Stamp::star: {
            // The absolute cosine of 2.5 times the angle peaks five times a turn, hence five rays;
            // the power narrows them.
            const float ray = std::pow(std::abs(std::cos(2.5f * std::atan2(offset.y, offset.x))), 5.0f);
            return 1.4f * (1 - above(0, 0.45f + 0.55f * ray, radius));
        }
        case Stamp::solid: break;
    }
    // The outermost texels have their middles at 63/64, about 0.984, so the border stays empty and
    // filtering picks up nothing from the next stamp in the sheet.
    return 1 - above(0.9f, 0.98f, std::max(std::abs(offset.x), std::abs(offset.y)));
}

}  // namespace

float pattern_size(Pattern pattern) {
    // Over 3.6 units, the 24 rows of bricks are 0.15 high each.
    return pattern == Pattern::brick || pattern == Pattern::planks || pattern == Pattern::ribs ? 3.6f
           : pattern == Pattern::ripples                                                       ? 14.0f
                                                                                               : 6.0f;
}

Image paint_pattern(Pattern pattern) {
    // A relief of 0 gives 128, and -0.2 gives 102.
    return paint(512, [&](Vec2 place) { return 0.5f * (1 + relief(pattern, place)); });
}

namespace {

struct Paintings {
    std::vector<std::future<Image>> going;
    bool were_taken = false;
};

Paintings& paintings() {
    return process_wide<Paintings>();
}

void begin_painting() {
    if (!paintings().going.empty()) return;
    // Starts at 1 to leave out `none`, so the future at position i belongs to pattern i + 1.
    for (std::size_t index = 1; index < pattern_names.size(); ++index) {
        paintings().going.push_back(
            std::async(std::launch::async, paint_pattern, static_cast<Pattern>(index)));
    }
}

}  // namespace

void start_painting_patterns() {
    if (!paintings().were_taken) begin_painting();
}

std::vector<Image> take_painted_patterns() {
    // Goes past the `were_taken` check, so a second call paints everything anew instead of
    // returning nothing.
    begin_painting();
    std::vector<Image> painted;
    for (std::future<Image>& painting : paintings().going) painted.push_back(painting.get());
    // A future yields its result only once. Left in the list, the spent ones would also make
    // `begin_painting` think that work is under way.
    paintings().going.clear();
    paintings().were_taken = true;
    return painted;
}

// These shares follow from the thresholds in `coverage` and must change with them. A drop ends at
// 0.95 / 1.05, about 0.905; a texel of 1/32 more makes 0.94.
StampOutline outline_of(Stamp stamp) {
    // As tight as the painting allows, with a texel to spare for filtering: a blast of flames is most
    // of what a bullet camera shades in its first frames.
    switch (stamp) {
        case Stamp::ring: return {true, 0.98f, 0.47f};
        case Stamp::soft: return {true, 0.96f};
        case Stamp::smoke: return {true, 0.92f};
        case Stamp::flame: return {true, 0.79f};
        case Stamp::drop: return {true, 0.94f};
        case Stamp::star: return {true, 0.96f};
        case Stamp::flake:
        case Stamp::solid: break;
    }
    return {};
}

Image paint_stamps() {
    constexpr int size = 64;
    constexpr int count = stamp_names.size();
    Image sheet(size * count, size, 1);
    for (int i = 0; i < count; ++i) {
        // The sheet holds the stamps in the order of the enum: stamp i begins at column 64 * i.
        sheet.paste(paint(size, [&](Vec2 place) { return coverage(static_cast<Stamp>(i), place); }), i * size,
                    0);
    }
    return sheet;
}

Image paint_clouds() {
    // Noise below about -0.83 clamps to clear sky, and above 0.83 to full cloud.
    return paint(256, [](Vec2 place) { return 0.5f + 0.6f * layered_noise(place, 5, 5, 11); });
}

}  // namespace ashfall
