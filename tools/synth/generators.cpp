/*
 * Makes the raw sound: tones, voices, strings, struck bodies, noise and clicks, each added onto
 * what `out` already holds. The oscillators keep a phase from 0 to 1 and move it on by pitch /
 * sample_rate each frame, so a pitch can glide without a break in the wave. Random choices are
 * drawn in a fixed order, so one extra draw changes those that follow it.
 */
#include "synth/generators.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace ashfall::synth {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
// A semitone up is 5.95% and one down is 5.61%; this lies between.
constexpr float ratio_per_semitone = 0.0578f;  // A straight line is close enough for a waver.
constexpr float inaudible = 1e-6f;

float advance(float phase, float step) {
    phase += step;
    return phase >= 1 ? phase - std::floor(phase) : phase;
}

/// A saw whose jump is rounded over two frames, which keeps its high harmonics from folding back.
float smooth_saw(float phase, float step) {
    float value = 2 * phase - 1;
    // The jump from 1 to -1 is bent to pass through 0: at phase 0 `rest` is 1, so -1 becomes 0,
    // and just before the wrap 1 comes down to 0 as well.
    if (phase < step) {
        const float rest = 1 - phase / step;
        value += rest * rest;
    } else if (phase > 1 - step) {
        const float rest = 1 + (phase - 1) / step;
        value -= rest * rest;
    }
    return value;
}

float shape_at(Shape shape, float phase, float step) {
    switch (shape) {
        case Shape::sine: return std::sin(turn * phase);
        case Shape::triangle: return 1 - 4 * std::abs(advance(phase, 0.25f) - 0.5f);
        case Shape::saw: return smooth_saw(phase, step);
        // Two saws half a cycle apart differ by -1 in the first half and by 1 in the second, and
        // both edges are already rounded.
        case Shape::square: return smooth_saw(phase, step) - smooth_saw(advance(phase, 0.5f), step);
    }
    return 0;
}

}  // namespace

float decay_per_frame(float seconds) {
    // 0.001 is 60 dB down, spread over the frames. The floor of one frame keeps a time of 0 from
    // dividing by zero.
    return std::pow(0.001f, 1 / std::max(seconds * sample_rate, 1.0f));
}

void apply_waver(Samples& pitch, const Waver& waver, Dice& dice) {
    if (waver.vibrato != 0) {
        // A random start, or the voices of one tone would sway together.
        float phase = dice.unit();
        for (float& value : pitch) {
            value *= 1 + ratio_per_semitone * waver.vibrato * std::sin(turn * phase);
            phase = advance(phase, waver.vibrato_rate / sample_rate);
        }
    }
    if (waver.drift != 0) {
        const Samples drift = wander(pitch.size(), waver.drift_rate, dice);
        for (std::size_t i = 0; i < pitch.size(); ++i) {
            pitch[i] *= 1 + ratio_per_semitone * waver.drift * drift[i];
        }
    }
}

void add_tone(Samples& out, Shape shape, const Samples& pitch, float gain, float phase) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float step = pitch[i] / sample_rate;
        out[i] += gain * shape_at(shape, phase, step);
        phase = advance(phase, step);
    }
}

void add_modulated(Samples& out, const Samples& pitch, float ratio, const Samples& depth, float gain) {
    float carrier = 0;
    float modulator = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] += gain * std::sin(turn * carrier + depth[i] * std::sin(turn * modulator));
        carrier = advance(carrier, pitch[i] / sample_rate);
        modulator = advance(modulator, pitch[i] * ratio / sample_rate);
    }
}

void add_throat(Samples& out, const Samples& pitch, float roughness, float gain, Dice& dice) {
    float phase = 0.5f;
    float strength = 1;
    float haste = 1;
    bool weak_beat = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float step = pitch[i] * haste / sample_rate;
        // Air rushes through only while the folds are open, so the hiss pulses with the voice.
        const float breath = dice.signed_unit() * phase * (0.04f + 0.3f * roughness);
        out[i] += gain * strength * (smooth_saw(phase, step) + breath);
        const float next = advance(phase, step);
        if (phase < 0.5f && next >= 0.5f) {  // The saw crosses zero here, so a new strength makes no click.
            weak_beat = !weak_beat;
            // Every second beat is weaker. At full roughness the strong beats lie between 0.5 and
            // 1, the weak ones between 0.05 and 0.55.
            strength = 1 - roughness * (0.5f * dice.unit() + (weak_beat ? 0.45f : 0));
            haste = 1 + (0.005f + 0.14f * roughness * roughness) * dice.signed_unit();
        }
        phase = next;
    }
}

void add_string(Samples& out, float pitch, float decay, float brightness, float gain, Dice& dice) {
    constexpr float averaging_delay = 0.5f;
    // The averaging below delays the sound by half a frame, which counts towards the period. The
    // floor of 3 leaves at least two points in the string.
    const float period = std::max(sample_rate / pitch - averaging_delay, 3.0f);
    // Taking off 0.1 keeps the remaining fraction between about 0.1 and 1.1, so `tuning` stays
    // away from 1, where the all-pass would itself ring. A period of 100.05 gives 99 points and a
    // fraction of 1.05.
    Samples string(static_cast<std::size_t>(period - 0.1f));
    // An all-pass filter supplies the fraction of a frame, or high notes would be out of tune.
    const float fraction = period - static_cast<float>(string.size());
    const float tuning = (1 - fraction) / (1 + fraction);

    float plucked = 0;
    float mean = 0;
    for (float& point : string) {
        point = plucked += brightness * (dice.signed_unit() - plucked);
        mean += point / static_cast<float>(string.size());
    }
    // Averaging alone does not weaken an offset, so it is removed here. The division makes up for
    // level lost to smoothing, and needs a `brightness` above 0.
    for (float& point : string) point = (point - mean) / std::sqrt(brightness);

    // A point is met once per trip round the string, so the loss is worked out for trips and not
    // for frames.
    const float loss = decay_per_frame(decay / period);
    float previous = 0;
    float averaged = 0;
    float tuned = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float& point = string[i % string.size()];
        out[i] += gain * point;
        const float next = loss * (point + previous) / 2;
        // The right side needs the last input (`averaged`) and the last output (`tuned`), so
        // `averaged` may be replaced only afterwards.
        tuned = tuning * (next - tuned) + averaged;
        averaged = next;
        // Must come before `point` is overwritten, as that is a reference into the string.
        previous = point;
        point = tuned;
    }
}

void add_ring(Samples& out, float pitch, float decay, float gain) {
    // Above half the sample rate it would fold back as a wrong, lower pitch.
    if (pitch >= sample_rate / 2) return;
    // Multiplying by `spin` turns the mode by one frame of its pitch and shrinks it in one go. The
    // imaginary part starts at 0, so there is no click.
    const auto spin = std::polar<double>(decay_per_frame(decay), turn * pitch / sample_rate);
    std::complex<double> mode = gain;
    for (std::size_t i = 0; i < out.size() && std::norm(mode) > inaudible * inaudible; ++i) {
        out[i] += static_cast<float>(mode.imag());
        mode *= spin;
    }
}

void add_noise(Samples& out, NoiseColour colour, float gain, Dice& dice) {
    float low = 0;
    float middle = 0;
    float high = 0;
    for (float& sample : out) {
        const float white = dice.signed_unit();
        low += 0.003f * (white - low);
        middle += 0.04f * (white - middle);
        high += 0.43f * (white - high);
        switch (colour) {
            case NoiseColour::white: sample += gain * white; break;
            case NoiseColour::pink:
                // Three smoothers of different speeds, weighed together, come close to noise that
                // falls evenly with rising frequency.
                sample += gain * (10 * low + 2.4f * middle + 0.8f * high + 0.06f * white);
                break;
            case NoiseColour::brown: sample += gain * 18 * low; break;
        }
    }
}

void add_crackle(Samples& out, const Samples& density, float gain, Dice& dice) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (dice.unit() < density[i] / sample_rate) {
            const float size = dice.signed_unit();
            out[i] += gain * size * size * size;  // Many small ones and a few large.
        }
    }
}

}  // namespace ashfall::synth
