#pragma once

#include <string_view>
#include <vector>

namespace ashfall::synth {

struct ScoreNote {
    int step;
    int steps_held;
    int key;  ///< In semitones; middle C is 60.
    float strength;
};

/// A line of music, one word to a step: `d3`, `fs3` (sharp), `bb2` (flat), `d3+f3+a3` (a chord), `x` (a drum
/// hit),
/// `-` (hold) or `.` (rest). A closing `!` accents, a closing `?` softens, and `|` is only for the eye.
struct Score {
    /// Throws std::invalid_argument for a word that is none of these.
    explicit Score(std::string_view text);

    std::vector<ScoreNote> notes;
    int steps = 0;
};

float frequency_of(int key);

}  // namespace ashfall::synth
