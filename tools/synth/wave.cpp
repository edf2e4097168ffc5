/*
 * Holds the arithmetic on sample buffers that the synthesizer builds on: measuring, placing,
 * fading and looping. The methods change a wave in place and take its channels to be equally long,
 * since frames() looks only at the first. Mixing never lengthens a wave, while the two loop
 * methods set its length to the one asked for.
 */
#include "synth/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ashfall::synth {

std::size_t frames_in(float seconds) {
    // Negative times count as 0, and others round to the nearest frame: 0.0313 s is 1380.
    return static_cast<std::size_t>(std::lround(static_cast<double>(std::max(seconds, 0.0f)) * sample_rate));
}

float gain_of(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Wave::peak() const {
    float highest = 0;
    for (const Samples& channel : channels) {
        for (const float sample : channel) highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

float Wave::loudness() const {
    const std::size_t window = frames_in(1.0f / 3);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < frames(); ++i) {
        for (const Samples& channel : channels) {
            // Keeps a running sum: each frame adds its energy and takes away that of the frame
            // leaving the window.
            const float leaving = i >= window ? channel[i - window] : 0;
            energy += channel[i] * channel[i] - leaving * leaving;
        }
        loudest = std::max(loudest, energy);
    }
    // Divides by the full window even for a shorter wave, so a steady 0.1 s at level 1 measures
    // 0.55, not 1.
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window * channels.size())));
}

void Wave::widen() {
    if (channels.size() == 1) channels.push_back(Samples(channels.front()));
}

void Wave::scale(float gain) {
    for (Samples& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
}

void Wave::mix(const Wave& other, float at_seconds, float gain, float pan) {
    if (pan != 0 || other.channels.size() > 1) widen();
    const std::size_t start = std::min(frames_in(at_seconds), frames());
    const std::size_t count = std::min(other.frames(), frames() - start);
    for (std::size_t side = 0; side < channels.size(); ++side) {
        // The squares of both shares add up to the same at any pan, so a sound keeps its power as
        // it moves: 0 gives 1 and 1, while 1 gives 0 and 1.41.
        const float share = gain * std::sqrt(1 + std::clamp(side == 0 ? -pan : pan, -1.0f, 1.0f));
        const Samples& from = other.channels[std::min(side, other.channels.size() - 1)];
        Samples& to = channels[side];
        for (std::size_t i = 0; i < count; ++i) to[start + i] += from[i] * share;
    }
}

void Wave::fade_out(float seconds) {
    const std::size_t count = std::min(frames_in(seconds), frames());
    for (Samples& channel : channels) {
        for (std::size_t i = 0; i < count; ++i) {
            // Counts back from the end, so the very last sample becomes 0. Over four frames the
            // factors are 0.75, 0.5, 0.25 and 0.
            channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
        }
    }
}

void Wave::wrap_at(std::size_t frames) {
    for (Samples& channel : channels) {
        // `frames` has to be above 0. A tail longer than the loop folds over repeatedly: with 100
        // frames, sample 250 lands on 50.
        for (std::size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
        channel.resize(frames);
    }
}

void Wave::blend_at(std::size_t frames) {
    // `frames` must not exceed the wave's length, as this subtraction is unsigned.
    const std::size_t overlap = std::min(this->frames() - frames, frames);
    for (Samples& channel : channels) {
        for (std::size_t i = 0; i < overlap; ++i) {
            const float angle =
                std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(overlap);
            // The first sample is wholly the one that followed the loop's end, so the seam is
            // continuous. Sine and cosine keep the power level through the fade.
            channel[i] = channel[i] * std::sin(angle) + channel[frames + i] * std::cos(angle);
        }
        channel.resize(frames);
    }
}

}  // namespace ashfall::synth
