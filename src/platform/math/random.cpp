/*
 * Gives repeatable random numbers: each draw advances one 64-bit state, and real and whole map
 * that draw to a range.
 */
#include "platform/math/random.h"

#include "platform/base/process_state.h"

namespace ashfall {

// SplitMix64: neighbouring seeds give unrelated streams.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the largest draw divides to exactly 1.
float Random::real(float min, float max) {
    constexpr float largest_of_24_bits = 0xffffff;
    return min + (max - min) * (static_cast<float>(next() >> 40) / largest_of_24_bits);
}

int Random::whole(int min, int end) {
    if (end <= min) return min;
    // Widened to 64 bits first, since a range from a large negative to a large positive number
    // overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

namespace {

struct GameRandom {
    Random stream;
};

}  // namespace

Random& game_random() {
    return process_wide<GameRandom>().stream;
}

}  // namespace ashfall
