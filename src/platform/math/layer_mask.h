#pragma once

#include <cstdint>

namespace ashfall {

inline constexpr int layer_count = 32;

/// A set of object layers: what a camera draws, what a ray can meet.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0u}; }

    template <class... Layers>
    static constexpr LayerMask of(Layers... layers) {
        return {(0u | ... | (1u << static_cast<int>(layers)))};
    }

    constexpr bool has(int layer) const { return (bits >> layer & 1u) != 0; }

    friend constexpr bool operator==(LayerMask, LayerMask) = default;
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    friend constexpr LayerMask operator~(LayerMask mask) { return {~mask.bits}; }
};

}  // namespace ashfall
