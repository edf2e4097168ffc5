#pragma once

#include <cstdint>
#include <string_view>

namespace ashfall::synth {

/// Chance that depends on a sound's name alone, so that every build bakes the same sound.
class Dice {
public:
    explicit Dice(std::string_view name) {
        for (const char letter : name) {
            state_ = (state_ ^ static_cast<unsigned char>(letter)) * multiplier;
            state_ ^= state_ >> 29u;
        }
    }

    /// From 0 up to, but not including, 1.
    float unit() {
        state_ = state_ * multiplier + 1;
        return static_cast<float>(state_ >> 40u) / static_cast<float>(1u << 24u);
    }
    float between(float low, float high) { return low + (high - low) * unit(); }
    float signed_unit() { return between(-1, 1); }

private:
    static constexpr std::uint64_t multiplier = 6364136223846793005u;
    std::uint64_t state_ = 1;
};

}  // namespace ashfall::synth
