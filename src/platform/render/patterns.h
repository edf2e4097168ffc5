#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/image.h"

namespace ashfall {

/// Fine detail that tiles over scenery and shades its colour, so that it holds up through a scope.
enum class Pattern : std::uint8_t {
    none,
    asphalt,
    concrete,
    paving,
    brick,
    planks,
    ribs,
    soil,
    ripples,
    flaking
};

inline constexpr std::array<std::string_view, 10> pattern_names = {
    "none", "asphalt", "concrete", "paving", "brick", "planks", "ribs", "soil", "ripples", "flaking"};

/// How many units of the world one tile covers.
float pattern_size(Pattern pattern);
/// One tile, in one channel; mid grey leaves a colour as it is.
Image paint_pattern(Pattern pattern);
/// Begins painting every pattern but `none`, each on a thread of its own, unless that has begun already or
/// the patterns have been taken: the programs that take them keep them for good.
void start_painting_patterns();
/// The patterns but `none`, in order. It waits for the painting, and begins it if need be.
std::vector<Image> take_painted_patterns();

/// The outline of a particle, a line or a glare.
enum class Stamp : std::uint8_t { soft, smoke, flame, drop, flake, ring, star, solid };

inline constexpr std::array<std::string_view, 8> stamp_names = {"soft",  "smoke", "flame", "drop",
                                                                "flake", "ring",  "star",  "solid"};

/// Where a stamp is sure to be empty, so that a large one need not be drawn there. Its square runs from
/// -1 to 1 each way: a round stamp is empty beyond the octagon whose sides touch the square's, and a ring
/// also within a smaller octagon in its hole, even where linear filtering reads the texels next to a
/// point.
struct StampOutline {
    bool round = false;
    float outer = 1;  ///< From the middle to a side of the octagon round it, as a share of half the square.
    float hole = 0;   ///< From the middle to a corner of the octagon in the hole.
};
StampOutline outline_of(Stamp stamp);

/// Every stamp side by side, as coverage.
Image paint_stamps();
/// A tile of clouds, as coverage.
Image paint_clouds();

}  // namespace ashfall
