#pragma once

#include <chrono>
#include <utility>
#include <vector>

#include "platform/scene/engine.h"

namespace ashfall {

class Stopwatch {
public:
    /// Seconds since it was made or last read.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - std::exchange(last_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

/// The value that this share of the samples does not exceed.
double percentile(std::vector<double> samples, double share);
double resident_mib();
double peak_resident_mib();

/// Draws the game as it stands, and waits for the last pixel.
void draw_to_the_end();
/// What the plainest frame costs on this machine: a clear and one quad over the whole screen.
double floor_seconds();

/// While it is on, draws each frame that the game plays and notes how long the whole frame took.
class FrameMeter : public System {
public:
    void start();
    std::vector<double> stop();
    void poll_input() override { watch_.lap(); }
    void end_frame() override;

private:
    bool is_on_ = false;
    Stopwatch watch_;
    std::vector<double> seconds_;
};

}  // namespace ashfall
