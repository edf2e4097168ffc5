/*
 * Renders a sound by running its lines from top to bottom on a stage, where a line adds sound or
 * changes what is there. Layers and parts run the same steps on a stage of their own, set the
 * level of the result and mix it into the one around them. The dice are seeded with the sound's
 * name, so moving a line can change the random choices of others. A finished sound has its rumble
 * removed, its end treated, its level set and its peaks held down, in that order.
 */
#include "synth/recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "platform/base/text.h"
#include "synth/dynamics.h"
#include "synth/filters.h"
#include "synth/score.h"
#include "synth/stage.h"

namespace ashfall::synth {
namespace {

constexpr float cut_fade = 0.003f;
constexpr float lowest_heard = 24;
/// Leaves room for the peaks that compression adds.
constexpr float ceiling_decibels = -3;
/// Each note is played this many ways, so that repeats do not sound stamped out.
constexpr int takes_per_note = 2;

void run_steps(const Node& parent, Stage& stage);

/// What brings a wave to the `loud` or the `peak` that its line asks for, in decibels below full scale.
float gain_to_level(const Node& line, const Stage& stage, const Wave& wave) {
    // `loud` wins where a line has both; with neither, the peak is brought to 0 dB.
    const auto loud = line.find("loud");
    const float level = loud ? wave.loudness() : wave.peak();
    if (level <= 0) line.fail("makes no sound");
    return gain_of(loud ? stage.number(*loud) : stage.number(line, "peak", 0)) / level;
}

void place(const Node& line, Stage& stage, const Wave& wave, float at) {
    const float gain = gain_to_level(line, stage, wave);
    stage.wave.mix(wave, at, gain, stage.number(line, "pan", 0));
}

void add_layer(const Node& line, Stage& stage) {
    line.allow_only({"at", "length", "times", "every", "note", "peak", "loud", "pan"});
    const long times = std::lround(stage.number(line, "times", 1));
    const float every = stage.number(line, "every", 0);
    for (long turn = 0; turn < times; ++turn) {
        // Each turn runs the steps again rather than copying the first. With `at` 0.5 and `every`
        // 0.25, the third turn starts at 1 s.
        const float at = stage.number(line, "at", 0) + every * static_cast<float>(turn);
        Stage layer = stage.inner(stage.number(line, "length", stage.wave.seconds() - at));
        layer.note = stage.number(line, "note", stage.note);
        run_steps(line, layer);
        layer.wave.fade_out(cut_fade);
        place(line, stage, layer.wave, at);
    }
}

Score score_of(const Node& part) {
    std::string text;
    for (const Node& line : part.children) {
        // The space keeps the last note of one line apart from the first of the next.
        if (line.keyword == "notes") text.append(line.argument(0).text()).append(" ");
    }
    return Score(text);
}

/// Plays the part's score once for each of its shifts, and all of that `times` over.
void add_part(const Node& line, Stage& stage) {
    line.allow_only({"at", "step", "shifts", "times", "ring", "peak", "loud", "pan"});
    const Score score = score_of(line);
    const auto shifts = line.get("shifts", std::vector<int>{0});
    // Shifts of 0 and 5 played 2 times make 4 passes, shifted by 0, 5, 0 and 5.
    const int passes = line.get("times", 1) * static_cast<int>(shifts.size());
    const float step = stage.number(line, "step", stage.beat);
    const float ring = stage.number(line, "ring", 0.1f);

    Wave track(step * static_cast<float>(passes * score.steps) + ring);
    std::map<std::tuple<int, int, int>, Wave> played;
    for (int pass = 0; pass < passes; ++pass) {
        for (const ScoreNote& note : score.notes) {
            const int key = note.key + shifts[static_cast<std::size_t>(pass) % shifts.size()];
            // The roll picks take 0 or 1. It is made before the look into `played`, so it uses up
            // the dice whether or not the note is already there.
            const std::tuple take{key, note.steps_held, static_cast<int>(stage.dice.unit() * takes_per_note)};
            if (!played.contains(take)) {
                const float held = step * static_cast<float>(note.steps_held);
                Stage voice{Wave(held + ring), stage.dice, stage.beat, frequency_of(key), held};
                run_steps(line, voice);
                voice.wave.fade_out(std::max(cut_fade, ring / 4));
                played.emplace(take, std::move(voice.wave));
            }
            track.mix(played.at(take), step * static_cast<float>(pass * score.steps + note.step),
                      note.strength * stage.dice.between(0.88f, 1));
        }
    }
    place(line, stage, track, stage.number(line, "at", 0));
}

void run_step(const Node& line, Stage& stage) {
    if (line.keyword == "layer") return add_layer(line, stage);
    if (line.keyword == "part") return add_part(line, stage);
    if (!run_generator(line, stage) && !run_effect(line, stage)) line.fail("is not a step of a sound");
}

void run_steps(const Node& parent, Stage& stage) {
    for (const Node& line : parent.children) {
        // score_of() has already read these. Outside a part, `notes` is no step and fails.
        if (parent.keyword == "part" && line.keyword == "notes") continue;
        try {
            run_step(line, stage);
        } catch (const std::invalid_argument& mistake) {
            // Mistakes thrown further down, such as an unknown vowel in speak(), do not know their
            // line; here they get it.
            line.fail(mistake.what());
        }
    }
}

Wave render(const Node& sound, std::string_view name) {
    Dice dice(name);
    Stage stage{Wave(0), dice};
    if (const auto tempo = sound.find("tempo")) stage.beat = 60 / stage.positive(*tempo);
    // The tail for `wrap` or `blend` comes on top of `length`, and `held` leaves it out, so a
    // `hold` step lets go at `length`.
    const float length = stage.held = stage.positive(sound.require("length"));
    const float wrap = stage.number(sound, "wrap", 0);
    const float blend = stage.number(sound, "blend", 0);
    Wave& wave = stage.wave = Wave(length + std::max({wrap, blend, 0.0f}));

    run_steps(sound, stage);
    const Samples cutoff(wave.frames(), lowest_heard);
    // Done before the final level is measured, so that rumble too low to hear takes no share of
    // it.
    for (Samples& channel : wave.channels) filter(channel, Pass::high, cutoff, 0.707f);

    if (blend > 0) {
        wave.blend_at(frames_in(length));
    } else {
        // Without a tail to wrap, the last eighth fades: 0.25 s of a 2 s sound.
        wave.fade_out(wrap > 0 ? wrap / 4 : length / 8);
        wave.wrap_at(frames_in(length));
    }
    wave.scale(gain_to_level(sound, stage, wave));
    // Comes last, since the gain above may lift peaks past the ceiling, as the default peak of 0
    // dB does.
    limit(wave, gain_of(ceiling_decibels));
    // `wave` is a reference into the stage, so without the move it would be copied.
    return std::move(wave);
}

}  // namespace

std::vector<NamedWave> render_sound(const Node& sound) {
    if (sound.keyword != "sound") sound.fail("is not a sound");
    sound.allow_only({"length", "tempo", "wrap", "blend", "variants", "peak", "loud"});
    const auto name = sound.argument(0).as<std::string>();
    // Even a `variants` of 1 puts a number in the name; only a sound without the option keeps its
    // plain one.
    if (!sound.find("variants")) return {{name, render(sound, name)}};

    std::vector<NamedWave> waves;
    for (int variant = 1; variant <= sound.get("variants", 1); ++variant) {
        const std::string numbered = format("{}_{}", name, variant);
        waves.push_back({numbered, render(sound, numbered)});
    }
    return waves;
}

}  // namespace ashfall::synth
