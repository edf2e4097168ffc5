/*
 * Gives free access to the one clock that the engine holds; nothing is stored here.
 */
#include "platform/time/clock.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace ashfall {

float game_time() {
    return static_cast<float>(engine().clock().game);
}

float time_since_scene_load() {
    // Subtracts as doubles and narrows last: near 100000 seconds, neighbouring floats are about
    // 0.008 apart, too coarse for a short difference.
    return static_cast<float>(engine().clock().game - engine().clock().game_at_scene_load);
}

float delta_time() {
    return engine().clock().game_delta;
}

float real_time() {
    return static_cast<float>(engine().clock().real);
}

float real_delta_time() {
    return engine().clock().real_delta;
}

std::uint64_t frame_number() {
    return engine().clock().frame;
}

float time_scale() {
    return engine().clock().scale;
}

void set_time_scale(float scale) {
    // A negative scale becomes 0, so game time cannot be asked to run backwards.
    engine().clock().scale = std::max(scale, 0.0f);
}

int frame_rate() {
    return engine().clock().frame_rate;
}

void set_frame_rate(int frames_per_second) {
    constexpr int slowest = 15;
    constexpr int fastest = 60;
    // 10 becomes 15 and 144 becomes 60; zero or less selects the fastest rate.
    engine().clock().frame_rate =
        frames_per_second > 0 ? std::clamp(frames_per_second, slowest, fastest) : fastest;
}

}  // namespace ashfall
