// The lines of a recipe that add new sound.

#include <cmath>
#include <map>

#include "synth/generators.h"
#include "synth/stage.h"

namespace ashfall::synth {
namespace {

/// Adds one channel's worth of sound at this gain.
using Generator = void (*)(const Node& line, const Stage& stage, Samples& out, float gain);

constexpr float cents_per_octave = 1200;

Value pitch_on(const Node& line) {
    return line.arguments.empty() ? Value(line, "pitch", "1x") : line.argument(0);
}

Samples wavering_pitch(const Node& line, const Stage& stage) {
    Samples pitch = stage.frequencies(pitch_on(line));
    const Waver usual;
    apply_waver(pitch,
                {stage.number(line, "vibrato", 0), stage.number(line, "vibrato_rate", usual.vibrato_rate),
                 stage.number(line, "drift", 0), stage.number(line, "drift_rate", usual.drift_rate)},
                stage.dice);
    return pitch;
}

template <Shape shape>
void tone(const Node& line, const Stage& stage, Samples& out, float gain) {
    line.allow_only({"gain", "wide", "voices", "detune", "vibrato", "vibrato_rate", "drift", "drift_rate"});
    const int voices = line.get("voices", 1);
    // A single voice is exactly in tune and starts at phase 0; `detune` only matters with more.
    if (voices == 1) return add_tone(out, shape, wavering_pitch(line, stage), gain, 0);

    const float detune = stage.number(line, "detune", 10);
    for (int voice = 0; voice < voices; ++voice) {
        // Each voice falls at random within its own slot of -1..1, so they cannot all crowd
        // together. With two voices, rolls of 0.5 put them at -0.5 and 0.5, which with a detune of
        // 10 is 5 cents down and up.
        const float place =
            2 * (static_cast<float>(voice) + stage.dice.unit()) / static_cast<float>(voices) - 1;
        const float ratio = std::exp2(place * detune / cents_per_octave);
        // Worked out afresh for each voice, so that each wavers in its own way.
        Samples pitch = wavering_pitch(line, stage);
        for (float& value : pitch) value *= ratio;
        // Voices out of step add up in power rather than in height, hence the square root: four
        // voices play at half gain each.
        add_tone(out, shape, pitch, gain / std::sqrt(static_cast<float>(voices)), stage.dice.unit());
    }
}

void modulated(const Node& line, const Stage& stage, Samples& out, float gain) {
    line.allow_only({"gain", "ratio", "depth"});
    const Samples pitch = wavering_pitch(line, stage);
    const float ratio = stage.positive(line.require("ratio"));
    add_modulated(out, pitch, ratio, stage.levels(line.require("depth")), gain);
}

void throat(const Node& line, const Stage& stage, Samples& out, float gain) {
    line.allow_only({"gain", "rough", "vibrato", "vibrato_rate", "drift", "drift_rate"});
    const Samples pitch = wavering_pitch(line, stage);
    add_throat(out, pitch, clamp01(stage.number(line, "rough", 0)), gain, stage.dice);
}

void string(const Node& line, const Stage& stage, Samples& out, float gain) {
    line.allow_only({"gain", "decay", "bright"});
    // One pitch rather than a curve, since add_string() sets the length of its string once.
    const float pitch = stage.positive(pitch_on(line));
    const float decay = stage.positive(line.require("decay"));
    // The check for a positive value matters: add_string() divides by the root of the brightness.
    add_string(out, pitch, decay, clamp01(stage.positive(line.require("bright"))), gain, stage.dice);
}

/// Each further mode is weaker and dies sooner, as in anything that is struck.
void ring(const Node& line, const Stage& stage, Samples& out, float gain) {
    line.allow_only({"gain", "decay"});
    float decay = stage.positive(line.require("decay"));
    for (std::size_t mode = 0; mode < line.arguments.size(); ++mode) {
        // From a decay of 2 s and a gain of 1, the first three modes last 2, 1.52 and 1.16 s, at
        // gains of 1, 0.66 and 0.44.
        add_ring(out, stage.positive(line.argument(mode)), decay, gain);
        decay *= 0.76f;
        gain *= 0.66f;
    }
}

void noise(const Node& line, const Stage& stage, Samples& out, float gain) {
    line.allow_only({"gain", "wide"});
    const auto colour = line.argument(0).choice<NoiseColour>(
        {{"white", NoiseColour::white}, {"pink", NoiseColour::pink}, {"brown", NoiseColour::brown}});
    add_noise(out, colour, gain, stage.dice);
}

void crackle(const Node& line, const Stage& stage, Samples& out, float gain) {
    line.allow_only({"gain", "wide"});
    add_crackle(out, stage.frequencies(line.argument(0)), gain, stage.dice);
}

const std::map<std::string_view, Generator> generators{
    {"sine", tone<Shape::sine>},
    {"triangle", tone<Shape::triangle>},
    {"saw", tone<Shape::saw>},
    {"square", tone<Shape::square>},
    {"fm", modulated},
    {"throat", throat},
    {"string", string},
    {"ring", ring},
    {"noise", noise},
    {"crackle", crackle},
};

}  // namespace

// Builds the new sound in a wave of its own, as long as the stage's, and mixes it in from the
// start, so the sound from the lines above is added to and not replaced. For an unknown keyword it
// returns false and changes nothing.
bool run_generator(const Node& line, Stage& stage) {
    const auto found = generators.find(line.keyword);
    if (found == generators.end()) return false;

    const float gain = gain_of(stage.number(line, "gain", 0));
    Wave added(0);
    if (line.get("wide", false)) added.widen();
    for (Samples& channel : added.channels) {
        channel.resize(stage.wave.frames());
        // Each channel gets its own run, and the dice move on between them. That makes the sides
        // of a wide sound differ wherever chance plays a part.
        found->second(line, stage, channel, gain);
    }
    stage.wave.mix(added, 0);
    return true;
}

}  // namespace ashfall::synth
