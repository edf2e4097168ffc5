#pragma once

#include <cstddef>
#include <vector>

namespace ashfall::synth {

constexpr float sample_rate = 44100;

using Samples = std::vector<float>;

std::size_t frames_in(float seconds);
float gain_of(float decibels);

/// A stretch of sound being worked on. It stays mono until something places it left or right.
struct Wave {
    explicit Wave(float seconds) : channels(1, Samples(frames_in(seconds))) {}

    std::size_t frames() const { return channels.front().size(); }
    float seconds() const { return static_cast<float>(frames()) / sample_rate; }
    float peak() const;
    /// The root mean square of the loudest third of a second, which is close to how loud it seems.
    float loudness() const;

    void widen();
    void scale(float gain);
    /// Adds another wave, cut off at this one's end. `pan` runs from -1 (left) to 1 (right).
    void mix(const Wave& other, float at_seconds, float gain = 1, float pan = 0);
    /// Takes the last moments down to silence, so that a cut makes no click.
    void fade_out(float seconds);
    /// Makes a loop of something that starts from silence: what rings on past `frames` is added to the start.
    void wrap_at(std::size_t frames);
    /// Makes a loop of something continuous: what lies past `frames` is cross-faded into the start.
    void blend_at(std::size_t frames);

    std::vector<Samples> channels;
};

}  // namespace ashfall::synth
