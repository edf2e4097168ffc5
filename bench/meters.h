#pragma once

#include <chrono>
#include <string>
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

/// The fastest of some drawings of one frame, each from an idle pipeline: the whole of it, and the time
/// that the thread which makes the calls spent on them.
struct Redrawn {
    double seconds = 0;
    double thread_seconds = 0;
};

/// While it is on, draws each frame that the game plays and notes how long the whole frame took.
class FrameMeter : public System {
public:
    /// Frame `redraw` of those measured, counted from 1, is also drawn again and again; its picture is
    /// saved to `picture` unless that is empty.
    void start(int redraw = 0, std::string picture = {});
    std::vector<double> stop();
    const Redrawn& redrawn() const { return redrawn_; }
    /// The same frame with the shadows that follow limbs and the lens effects left out.
    const Redrawn& redrawn_both_off() const { return redrawn_both_off_; }
    void poll_input() override { watch_.lap(); }
    void end_frame() override;

private:
    bool is_on_ = false;
    Stopwatch watch_;
    std::vector<double> seconds_;
    int redraw_ = 0;
    std::string picture_;
    Redrawn redrawn_;
    Redrawn redrawn_both_off_;
};

}  // namespace ashfall
