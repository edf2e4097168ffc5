/*
 * Adds reflections to a wave in place: a dense tail from eight delay lines that feed one another,
 * or plain repeats. The tail is fed by a smeared mono mix taken before the wave is widened, so
 * both ears ring from the same input. Neither effect lengthens the wave, so whatever would ring
 * past its end is lost.
 */
#include "synth/space.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "synth/generators.h"

namespace ashfall::synth {
namespace {

/// Hands back what it was given a fixed time ago.
class DelayLine {
public:
    explicit DelayLine(float seconds) : memory_(std::max<std::size_t>(frames_in(seconds), 1)) {}

    // The sample that the next push() overwrites, so it has to be read before that push. The
    // constructor keeps at least one slot, or there would be nothing to read.
    float oldest() const { return memory_[position_]; }
    void push(float sample) {
        memory_[position_] = sample;
        position_ = position_ + 1 == memory_.size() ? 0 : position_ + 1;
    }

private:
    Samples memory_;
    std::size_t position_ = 0;
};

/// One way between the walls, with what a sound loses on each trip along it.
struct Path {
    DelayLine line;
    float keep;
    float dulled = 0;
};

// No two share a rhythm, or the tail would ring at a pitch.
constexpr std::array path_seconds{0.0313f, 0.0379f, 0.0437f, 0.0503f, 0.0587f, 0.0673f, 0.0761f, 0.0893f};
constexpr std::array smear_seconds{0.0043f, 0.0031f, 0.0119f, 0.0083f};

float smoothing_for(float frequency) {
    return 1 - std::exp(-2 * std::numbers::pi_v<float> * frequency / sample_rate);
}

/// Spreads every click into a short burst, so that the first reflections are already dense.
Samples smeared(const Wave& wave) {
    constexpr float spread = 0.65f;
    Samples samples(wave.frames());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = (wave.channels.front()[i] + wave.channels.back()[i]) / 2;
    }
    for (const float seconds : smear_seconds) {
        DelayLine line(seconds);
        for (float& sample : samples) {
            // An all-pass filter: it shifts timing but leaves the strength of each frequency
            // alone. A single 1 comes out as -0.65, then 0.58 and 0.38, one gap apart.
            const float stored = sample + spread * line.oldest();
            sample = line.oldest() - spread * stored;
            line.push(stored);
        }
    }
    return samples;
}

}  // namespace

void reverberate(Wave& wave, const Room& room) {
    const Samples input = smeared(wave);
    if (room.wide) wave.widen();
    std::vector<Path> paths;
    paths.reserve(path_seconds.size());
    for (const float seconds : path_seconds) {
        paths.push_back({DelayLine(seconds * room.size),
                         decay_per_frame(room.decay / (seconds * room.size * sample_rate))});
    }
    const auto count = static_cast<float>(paths.size());
    const float typical_keep = paths[paths.size() / 2].keep;
    // Energy in the loop builds up as 1 / (1 - keep²), and this cancels it, so a long decay isn't
    // louder than a short one. A keep of 0.9 gives 0.154 times `wet`.
    const float strength = room.wet * std::sqrt((1 - typical_keep * typical_keep) / count);
    const float smoothing = smoothing_for(room.tone);

    for (std::size_t i = 0; i < input.size(); ++i) {
        float total = 0;
        std::array<float, 2> ears{};
        for (std::size_t p = 0; p < paths.size(); ++p) {
            Path& path = paths[p];
            path.dulled += smoothing * (path.line.oldest() - path.dulled);
            total += path.dulled * path.keep;
            // The two sign patterns, by the lowest and second bit of `p`, cancel when multiplied
            // and summed, which keeps the ears' tails unlike each other.
            ears[0] += (p & 1u) != 0 ? path.dulled : -path.dulled;
            ears[1] += (p & 2u) != 0 ? path.dulled : -path.dulled;
        }
        // Needs the total over all paths, hence a second loop. Subtracting 2 / count of it from
        // each path mixes them without adding or losing energy, so only `keep` and the dulling
        // wear the tail down.
        for (Path& path : paths) path.line.push(input[i] + path.dulled * path.keep - 2 * total / count);
        for (std::size_t side = 0; side < wave.channels.size(); ++side) {
            wave.channels[side][i] += strength * ears[side];
        }
    }
}

void echo(Wave& wave, float seconds, float feedback, float tone) {
    const std::size_t gap = std::max<std::size_t>(frames_in(seconds), 1);
    const std::size_t sides = wave.channels.size();
    const float smoothing = smoothing_for(tone);
    std::array<float, 2> dulled{};
    for (std::size_t i = gap; i < wave.frames(); ++i) {
        for (std::size_t side = 0; side < sides; ++side) {
            // The sample read may already hold an earlier echo, which is how one pass makes the
            // repeats go on. In mono the opposite side is the channel itself.
            dulled[side] += smoothing * (wave.channels[sides - 1 - side][i - gap] - dulled[side]);
            wave.channels[side][i] += feedback * dulled[side];
        }
    }
}

}  // namespace ashfall::synth
