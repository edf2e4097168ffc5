#pragma once

#include <cstdint>

namespace ashfall {

/// A stream of random numbers that is the same on every machine, which the standard library's
/// distributions do not promise. Whatever only affects the picture or the sound keeps a stream of
/// its own, so that drawing a frame never changes the game.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next();
    /// Both ends included.
    float real(float min = 0, float max = 1);
    /// From `min` up to, but without, `end`; `min` when the range is empty.
    int whole(int min, int end);

private:
    std::uint64_t state_;
};

/// The game's own stream, seeded by the host.
Random& game_random();

inline float random_float(float min, float max) {
    return game_random().real(min, max);
}

/// From `min` up to, but without, `end`.
inline int random_int(int min, int end) {
    return game_random().whole(min, end);
}

/// Throws when there is nothing to pick.
template <class List>
const auto& random_element(const List& elements) {
    return elements.at(random_int(0, static_cast<int>(elements.size())));
}

}  // namespace ashfall
