/*
 * Noise read from one shared table of random numbers. `smooth_noise` blends the four table cells
 * round a place, and `layered_noise` sums ever finer copies of that.
 */
#include "platform/render/noise.h"

#include <cmath>
#include <vector>

#include "platform/math/random.h"

namespace ashfall {

float lattice_noise(glm::ivec2 cell, int seed) {
    constexpr int side = 256;
    // NOLINTNEXTLINE(process-state): drawn from a fixed seed, the same in every process
    static const std::vector<float> table = [] {
        Random random;
        std::vector<float> values(side * side);
        for (float& value : values) value = random.real(-1, 1);
        return values;
    }();
    // The masks wrap negative cells too. A seed only shifts the lookup, so seeds 256 apart give
    // the same noise.
    return table[((cell.y + 37 * seed) & (side - 1)) * side + ((cell.x + 101 * seed) & (side - 1))];
}

float smooth_noise(Vec2 place, glm::ivec2 period, int seed) {
    // The cast cuts toward zero, so places must not be negative. With a period of 4, x = 3.25
    // blends cell 3 with cell 0, which closes the seam.
    const glm::ivec2 low = glm::ivec2(place) % period;
    const glm::ivec2 high(low.x + 1 == period.x ? 0 : low.x + 1, low.y + 1 == period.y ? 0 : low.y + 1);
    const Vec2 share = smoothstep(0.0f, 1.0f, place - Vec2(glm::ivec2(place)));
    const auto row = [&](int y) {
        return glm::mix(lattice_noise({low.x, y}, seed), lattice_noise({high.x, y}, seed), share.x);
    };
    return glm::mix(row(low.y), row(high.y), share.y);
}

float layered_noise(Vec2 place, int cells, int layers, int seed) {
    float sum = 0;
    float weight = 0.6f;
    for (int layer = 0; layer < layers; ++layer) {
        // The weights run 0.6, 0.33, 0.18: three layers can reach about 1.11, past the range of a
        // single one.
        sum += weight * smooth_noise(place * static_cast<float>(cells), glm::ivec2(cells), seed + layer);
        cells *= 2;
        weight *= 0.55f;
    }
    return sum;
}

}  // namespace ashfall
