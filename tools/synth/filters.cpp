/*
 * Filters samples in place, with a frequency that may glide, and uses the band form of that filter
 * to make a sound speak. For speech, four filters work on the same input, each following one
 * resonance from vowel to vowel, and their outputs are added up. A filter starts from rest on
 * every call, so a channel must be passed whole and not in pieces.
 */
#include "synth/filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace ashfall::synth {
namespace {

constexpr std::size_t formant_count = 4;

struct Vowel {
    char letter;
    std::array<float, formant_count> formants;
};

constexpr std::array<Vowel, 7> vowel_table{{
    {'a', {750, 1150, 2500, 3400}},
    {'e', {540, 1800, 2500, 3400}},
    {'i', {300, 2250, 3000, 3600}},
    {'o', {480, 830, 2450, 3300}},
    {'u', {320, 780, 2250, 3300}},
    {'@', {560, 1300, 2400, 3350}},
    {'m', {250, 950, 2100, 3200}},
}};

// Neighbours have opposite signs, or they would cancel in the valley between them.
constexpr std::array<float, formant_count> formant_gains{1, -0.9f, 0.6f, -0.35f};
constexpr std::array<float, formant_count> formant_sharpness{5, 8, 11, 12};

const Vowel& find_vowel(char letter) {
    const auto* found = std::ranges::find(vowel_table, letter, &Vowel::letter);
    if (found == vowel_table.end()) {
        throw std::invalid_argument(std::string("no vowel is written '") + letter + "'");
    }
    return *found;
}

}  // namespace

void filter(Samples& samples, Pass pass, const Samples& frequency, float q) {
    constexpr std::size_t frames_per_tuning = 8;
    const float damping = 1 / q;
    float slope = 0;
    float norm = 0;
    float band_state = 0;
    float low_state = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % frames_per_tuning == 0) {
            // The tuning is renewed every 8 frames to spare a tangent for each one. The cap of
            // 0.47 keeps clear of half the sample rate, where the tangent has no limit.
            slope = std::tan(std::numbers::pi_v<float> * std::min(frequency[i] / sample_rate, 0.47f));
            norm = 1 / (1 + slope * (slope + damping));
        }
        const float band = norm * (band_state + slope * (samples[i] - low_state));
        const float low = low_state + slope * band;
        band_state = 2 * band - band_state;
        low_state = 2 * low - low_state;
        switch (pass) {
            case Pass::low: samples[i] = low; break;
            // Without `damping` the centre would be raised by `q`; with it the centre passes at
            // its own level.
            case Pass::band: samples[i] = damping * band; break;
            // samples[i] still holds the input here, and what is neither low nor band is high.
            case Pass::high: samples[i] -= damping * band + low; break;
        }
    }
}

void speak(Samples& samples, std::string_view vowels, float size) {
    if (vowels.empty()) throw std::invalid_argument("a mouth needs at least one vowel");
    // Three vowels make two glides, so over 1 s they stand at 0, 0.5 and 1 s. For a single vowel
    // the division is by 1, not 0.
    const float seconds_each = static_cast<float>(samples.size()) / sample_rate /
                               std::max(static_cast<float>(vowels.size() - 1), 1.0f);
    const Samples throat = samples;
    std::ranges::fill(samples, 0.0f);
    for (std::size_t formant = 0; formant < formant_count; ++formant) {
        Contour path;
        for (const char letter : vowels) {
            // The number of points so far gives this vowel its place in time. A `size` of 1.25
            // lowers the first resonance of 'a' from 750 to 600.
            path.points.push_back({seconds_each * static_cast<float>(path.points.size()),
                                   find_vowel(letter).formants[formant] / size});
        }
        Samples band = throat;
        filter(band, Pass::band, path.geometric(band.size()), formant_sharpness[formant]);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += formant_gains[formant] * band[i];
    }
}

}  // namespace ashfall::synth
