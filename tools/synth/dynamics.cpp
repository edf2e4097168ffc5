/*
 * Changes how loud a wave is from frame to frame. Notes, pulses and the limiter work through a
 * curve of levels, which shape_level() multiplies into every channel alike, so the balance between
 * the sides stays. Overdrive bends each sample by itself instead.
 */
#include "synth/dynamics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/generators.h"

namespace ashfall::synth {

// `levels` needs at least as many values as the longest channel has frames.
void shape_level(Wave& wave, const Samples& levels) {
    for (Samples& channel : wave.channels) {
        for (std::size_t i = 0; i < channel.size(); ++i) channel[i] *= levels[i];
    }
}

Samples note_levels(std::size_t frames, const NoteShape& shape, float held) {
    const float attack_frames = std::max(shape.attack * sample_rate, 1.0f);
    const float decay = decay_per_frame(shape.decay);
    const float release = decay_per_frame(shape.release);
    const std::size_t let_go = frames_in(held);
    Samples levels(frames);
    float level = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        if (i >= let_go) {
            // The release starts from whatever level the note had reached, so letting go during
            // the attack makes no jump.
            level *= release;
        } else if (static_cast<float>(i) <= attack_frames) {
            level = static_cast<float>(i) / attack_frames;
        } else {
            level = shape.sustain + (level - shape.sustain) * decay;
        }
        levels[i] = level;
    }
    return levels;
}

Samples pulse_levels(const Samples& rate, float depth, float sharpness) {
    Samples levels(rate.size());
    double phase = 0;
    for (std::size_t i = 0; i < rate.size(); ++i) {
        const auto swell = static_cast<float>(std::sin(std::numbers::pi * phase));
        // The squared sine repeats once for each whole `phase`, so `rate` counts beats a second.
        // Each beat starts at its quietest, 1 - depth.
        levels[i] = 1 - depth + depth * std::pow(swell * swell, sharpness);
        phase += rate[i] / sample_rate;
    }
    return levels;
}

void drive(Wave& wave, float decibels) {
    const float peak = wave.peak();
    if (peak == 0) return;
    const float push = gain_of(decibels) / peak;
    for (Samples& channel : wave.channels) {
        for (float& sample : channel) sample = std::tanh(sample * push);
    }
}

void limit(Wave& wave, float ceiling) {
    const std::size_t frames = wave.frames();
    Samples cut(frames);
    for (const Samples& channel : wave.channels) {
        for (std::size_t i = 0; i < frames; ++i) {
            // The share to take away: with a ceiling of 0.5, a peak of 2 needs 0.75, which leaves
            // 2 * 0.25 = 0.5. The loudest channel decides for all.
            if (std::abs(channel[i]) > ceiling) cut[i] = std::max(cut[i], 1 - ceiling / std::abs(channel[i]));
        }
    }
    // Each cut fades slowly after its peak and rises quickly ahead of it. Two laps carry both across the
    // seam.
    const float recovery = decay_per_frame(0.6f);
    const float approach = decay_per_frame(0.02f);
    float after = 0;
    float before = 0;
    // `after` and `before` are not reset between laps, so a peak at the very end still lowers the
    // start.
    for (int lap = 0; lap < 2; ++lap) {
        for (std::size_t i = 0; i < frames; ++i) cut[i] = after = std::max(cut[i], after * recovery);
        for (std::size_t i = frames; i-- > 0;) cut[i] = before = std::max(cut[i], before * approach);
    }
    for (float& level : cut) level = 1 - level;
    shape_level(wave, cut);
}

}  // namespace ashfall::synth
