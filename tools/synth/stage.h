#pragma once

#include <optional>
#include <string_view>

#include "platform/data/document.h"
#include "synth/contour.h"

namespace ashfall::synth {

/// What a line of a recipe works on, and how its numbers are read there.
///
/// A number may end in `x` (times the note) or `b` (beats), and `1~2` is one drawn between the two.
/// A contour is a list of numbers, each at its time (`900@0.1`) or spread evenly between those that have one.
struct Stage {
    Wave wave;
    Dice& dice;
    float beat = 0.5f;  ///< In seconds.
    float note = 440;
    float held = 0;  ///< How long the note lasts, in seconds; the wave may ring on after it.

    /// An empty stage for a layer or a note of this one.
    Stage inner(float seconds) const { return {Wave(seconds), dice, beat, note, seconds}; }

    float number(const Value& value) const;
    float number(const Node& line, std::string_view key, float fallback) const;
    /// Fails unless it is above 0.
    float positive(const Value& value) const;

    /// A contour as one value for each frame of the wave.
    Samples levels(const Value& value) const;
    Samples frequencies(const Value& value) const;
};

/// Does what a line says to the stage's wave. False when its keyword is not of that kind.
bool run_generator(const Node& line, Stage& stage);
bool run_effect(const Node& line, Stage& stage);

}  // namespace ashfall::synth
