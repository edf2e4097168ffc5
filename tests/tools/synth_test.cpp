/*
 * Checks the sound synthesiser in two ways: by rendering small recipes in memory, and by reading
 * the finished sound files that the recipes in the assets stand for. Pitch is measured by
 * correlating samples with a pure tone. Loops are measured by how sharply the wave bends where its
 * end meets its start. The second part needs the sound files to have been built beforehand.
 */
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/audio/sound_file.h"
#include "platform/data/assets.h"
#include "synth/recipe.h"

namespace ashfall::synth {
namespace {

// Only the first sound of the recipe is rendered. The file name given here is the one that error
// messages quote.
std::vector<NamedWave> render(const std::string& recipe) {
    return render_sound(parse_document(recipe, "test.sound").children.at(0));
}

/// How strongly a frequency sounds during the tenth of a second from `start`.
double strength(const Samples& samples, double frequency, float start) {
    // Each sample is turned by the angle that the tone has reached. A matching frequency adds up
    // in one direction, others go round and cancel, and the absolute value drops the phase. The
    // sum is not divided by the number of frames, so results compare only between windows of equal
    // length.
    std::complex<double> sum;
    for (std::size_t i = frames_in(start); i < frames_in(start + 0.1f); ++i) {
        const double angle = 2 * std::numbers::pi * frequency * static_cast<double>(i) / sample_rate;
        sum += std::polar(1.0, angle) * static_cast<double>(samples[i]);
    }
    return std::abs(sum);
}

TEST(Synth, EveryPitchedVoicePlaysAScoreInTuneAndInTime) {
    // A beat lasts half a second at this tempo. The a4 fills beat 1, the rest beat 2, and the
    // chord beats 3 and 4; then it all comes again an octave higher from second 2. That is why 880
    // is sought at 2.1 and 1244.5 at 3.1.
    for (const char* voice : {"sine", "saw", "throat", "ring 1x decay=2", "string decay=2 bright=0.5"}) {
        SCOPED_TRACE(voice);
        const auto waves =
            render(fmt::format("sound tune tempo=120 length=8b\n  part shifts=0,12 ring=0\n    {}\n    notes "
                               "\"a4 . | cs5+eb5 -\"",
                               voice));
        const Samples& heard = waves.at(0).wave.channels[0];
        EXPECT_LT(strength(heard, 440, 0.85f), 0.01) << "the rest";
        for (const auto& note :
             {std::pair{440.0, 0.1f}, {554.37, 1.6f}, {622.25, 1.1f}, {880.0, 2.1f}, {1244.5, 3.1f}}) {
            const double in_tune = strength(heard, note.first, note.second);
            // Over a tenth of a second, a tone 10 Hz off slips by exactly one full turn and all
            // but cancels, so 10 is the nearest neighbour that this window can tell apart.
            EXPECT_GT(in_tune, 2 * strength(heard, note.first + 10, note.second)) << note.first;
            EXPECT_GT(in_tune, 2 * strength(heard, note.first - 10, note.second)) << note.first;
        }
    }
}

TEST(Synth, VariantsDifferFromEachOtherButNotFromBuildToBuild) {
    const std::string recipe = "sound groan length=0.1 variants=2\n  sine 100~200";
    const auto waves = render(recipe);
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[1].name, "groan_2");
    EXPECT_FALSE(waves[0].wave.channels == waves[1].wave.channels);
    // The recipe is rendered afresh, so the random range must give the same choices again for the
    // same variant.
    EXPECT_TRUE(waves[1].wave.channels == render(recipe)[1].wave.channels);
}

TEST(Synth, AMistakeNamesItsLine) {
    for (const char* line : {"hiss", "sine 100,0", "sine 100 gian=3", "lowpass many", "mouth az size=1",
                             "part\n    sine\n    notes h4", "layer\n    decay 1"}) {
        EXPECT_THAT([&] { render(std::string("sound bad length=0.1\n  ") + line); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("test.sound:2")))
            << line;
    }
}

/// The sharpest bend in one channel among these frames, where the sound's end joins its start.
int sharpest_bend(const SoundSamples& sound, int first, int last) {
    // Negative frames count back from the end, so -1 is the last frame. The sound needs more
    // frames than the furthest step back. The bend is the second difference: 0, 100, 200 gives 0,
    // while 0, 100, 0 gives 200.
    const int frames = static_cast<int>(sound.samples.size()) / sound.channels;
    const auto at = [&](int frame) { return sound.samples[(frame + frames) % frames * sound.channels]; };
    int sharpest = 0;
    for (int i = first; i <= last; ++i)
        sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    return sharpest;
}

TEST(BakedSounds, NoneClipsIsFaintOrClicksAtItsEnd) {
    constexpr int full_scale = 32767;
    constexpr int inaudible = full_scale / 200;
    constexpr int nearby = 1000;
    int checked = 0;
    for (const std::string& recipe : list_assets("sounds", ".sound")) {
        for (const Node& line : load_document("sounds/" + recipe + ".sound").children) {
            for (int variant = 1; variant <= line.get("variants", 1); ++variant, ++checked) {
                // A recipe line that names its variants gets a suffix even for the first one, as
                // in "_1"; a line without them gets none.
                const std::string name =
                    fmt::format("sounds/{}/{}{}.ogg", recipe, line.arguments.at(0),
                                line.find("variants") ? fmt::format("_{}", variant) : "");
                SCOPED_TRACE(name);
                const SoundSamples sound = read_sound_file(find_asset(name).value());
                ASSERT_FALSE(sound.samples.empty());
                const auto range = std::ranges::minmax(sound.samples);
                // The peak must lie above 1092, a thirtieth of full scale, and below the limit
                // itself, since a wave that reaches the limit may have been cut off there.
                EXPECT_THAT(std::max<int>(-range.min, range.max),
                            testing::AllOf(testing::Gt(full_scale / 30), testing::Lt(full_scale)));

                if (line.find("wrap") || line.find("blend")) {
                    // Bends at -1 and 0 reach across the seam, so the usual bend is taken from the
                    // frames on either side without those two. The floor of 163 keeps a tiny step
                    // in a quiet passage from failing.
                    const int usual =
                        std::max(sharpest_bend(sound, -nearby, -2), sharpest_bend(sound, 1, nearby));
                    EXPECT_LE(sharpest_bend(sound, -1, 0), std::max(usual, inaudible));
                } else {
                    // A sound that does not loop has to end close to zero, or the sudden stop is
                    // heard as a click.
                    EXPECT_LT(std::abs(sound.samples.back()), inaudible);
                }
            }
        }
    }
    // With an empty list of recipes the loops would pass without checking anything.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace ashfall::synth
