// The lines of a recipe that change the sound made by those above them.

#include <algorithm>
#include <map>

#include "synth/dynamics.h"
#include "synth/filters.h"
#include "synth/space.h"
#include "synth/stage.h"

namespace ashfall::synth {
namespace {

// One curve of frequencies serves all channels, so the sides stay alike as the filter moves.
template <Pass pass>
void filter_step(const Node& line, Stage& stage) {
    line.allow_only({"q"});
    const Samples frequency = stage.frequencies(line.argument(0));
    // The default is written as a Value so that it passes the same check as one from the recipe.
    const float q = stage.positive(line.find("q").value_or(Value(line, "q", "0.707")));
    for (Samples& channel : stage.wave.channels) filter(channel, pass, frequency, q);
}

void mouth_step(const Node& line, Stage& stage) {
    line.allow_only({"size"});
    const float size = stage.positive(line.require("size"));
    for (Samples& channel : stage.wave.channels) speak(channel, line.argument(0).text(), size);
}

void envelope_step(const Node& line, Stage& stage) {
    line.allow_only({});
    shape_level(stage.wave, stage.levels(line.argument(0)));
}

// A fall towards silence: `sustain` is 0, and the note counts as held for the whole wave, so the
// fall follows `decay` and not the release.
void decay_step(const Node& line, Stage& stage) {
    line.allow_only({"attack"});
    const NoteShape shape{stage.number(line, "attack", 0.0005f), stage.positive(line.argument(0)), 0};
    shape_level(stage.wave, note_levels(stage.wave.frames(), shape, stage.wave.seconds()));
}

void hold_step(const Node& line, Stage& stage) {
    line.allow_only({"attack", "decay", "sustain", "release"});
    const NoteShape usual;
    const NoteShape shape{
        stage.number(line, "attack", usual.attack), stage.number(line, "decay", usual.decay),
        stage.number(line, "sustain", usual.sustain), stage.number(line, "release", usual.release)};
    // `held` can be shorter than the wave. A note of a part held for 0.5 s with a ring of 0.1 s
    // has 0.6 s of wave, and its release begins at 0.5 s.
    shape_level(stage.wave, note_levels(stage.wave.frames(), shape, stage.held));
}

void pulse_step(const Node& line, Stage& stage) {
    line.allow_only({"depth", "sharp"});
    const Samples rate = stage.frequencies(line.argument(0));
    const float depth = stage.number(line, "depth", 1);
    shape_level(stage.wave, pulse_levels(rate, depth, stage.number(line, "sharp", 1)));
}

void flutter_step(const Node& line, Stage& stage) {
    line.allow_only({"depth"});
    // This draws from the dice that other lines use too, so adding or moving such a line changes
    // the random choices made after it.
    Samples levels = wander(stage.wave.frames(), stage.positive(line.argument(0)), stage.dice);
    const float depth = stage.number(line, "depth", 1);
    // Turns the drift from -1..1 into levels from 1 down to 1 - depth. With a depth of 0.4, a
    // drift of 0 gives 0.8.
    for (float& level : levels) level = 1 - depth * (level + 1) / 2;
    shape_level(stage.wave, levels);
}

// drive() measures the wave's peak first, so the distortion is the same however loud the lines
// above made it.
void drive_step(const Node& line, Stage& stage) {
    line.allow_only({});
    drive(stage.wave, stage.number(line.argument(0)));
}

void echo_step(const Node& line, Stage& stage) {
    line.allow_only({"feedback", "tone"});
    const float seconds = stage.positive(line.argument(0));
    const float feedback = clamp01(stage.number(line.require("feedback")));
    echo(stage.wave, seconds, feedback, stage.number(line, "tone", 3500));
}

void reverb_step(const Node& line, Stage& stage) {
    line.allow_only({"wet", "tone", "size", "wide"});
    const Room usual;
    reverberate(stage.wave, {stage.positive(line.argument(0)), stage.number(line, "wet", usual.wet),
                             stage.number(line, "tone", usual.tone), stage.number(line, "size", usual.size),
                             line.get("wide", usual.wide)});
}

void reverse_step(const Node& line, Stage& stage) {
    line.allow_only({});
    // Only what the lines above have made is turned round; sound added further down still runs
    // forwards.
    for (Samples& channel : stage.wave.channels) std::ranges::reverse(channel);
}

const std::map<std::string_view, void (*)(const Node&, Stage&)> effects{
    {"lowpass", filter_step<Pass::low>},
    {"highpass", filter_step<Pass::high>},
    {"bandpass", filter_step<Pass::band>},
    {"mouth", mouth_step},
    {"envelope", envelope_step},
    {"decay", decay_step},
    {"hold", hold_step},
    {"pulse", pulse_step},
    {"flutter", flutter_step},
    {"drive", drive_step},
    {"echo", echo_step},
    {"reverb", reverb_step},
    {"reverse", reverse_step},
};

}  // namespace

// Returns false, with the stage untouched, for a keyword it does not know, so that the caller can
// report the line.
bool run_effect(const Node& line, Stage& stage) {
    const auto found = effects.find(line.keyword);
    if (found == effects.end()) return false;
    found->second(line, stage);
    return true;
}

}  // namespace ashfall::synth
