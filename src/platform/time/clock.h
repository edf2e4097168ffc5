#pragma once

#include <cstdint>

namespace ashfall {

/// The length of a physics step in game seconds.
inline constexpr float fixed_step_seconds = 0.02f;

/// The engine's two times. Game time follows the time scale; real time does not.
struct Clock {
    double game = 0;
    double real = 0;
    double game_at_scene_load = 0;
    float game_delta = 0;
    float real_delta = 0;
    float scale = 1;
    int frame_rate = 60;
    std::uint64_t frame = 0;
};

/// Seconds of game time since the game started.
float game_time();
float time_since_scene_load();
/// Seconds of game time that this frame stands for.
float delta_time();

float real_time();
float real_delta_time();
std::uint64_t frame_number();

/// There is one, and it survives scene loads. A change shows from the next frame on.
float time_scale();
void set_time_scale(float scale);

/// The rate that the host paces frames at. Several motions are per frame, so it is never uncapped.
int frame_rate();
void set_frame_rate(int frames_per_second);

}  // namespace ashfall
