/*
 * Records what the mixer puts out and checks its loudness, and times how long sounds last.
 * source() loads a scene with a listener and one speaker, hear() returns a stretch of recording
 * once levels have settled, and level() reduces one channel to a single number. Tests that listen
 * must call start_recording() first. Timing tests need no recording and watch is_playing() against
 * real time.
 */
#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

// The root of the mean square, which scales with volume: a quarter of the amplitude gives a
// quarter of the level. The samples must not be empty, or the division is 0 / 0.
float level(const std::vector<float>& samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

class AudioTest : public EngineTest {
protected:
    // The reference belongs to the scene loaded here and ends with it.
    AudioSource& source(const std::string& fields) {
        load("object ears\n  AudioListener\nobject speaker\n  AudioSource " + fields);
        return *find_component<AudioSource>();
    }

    /// The device fades between levels, so the first moments are left out.
    Recording hear(double seconds) {
        run(0.1);
        // Throws away what was recorded so far, so the next take holds just the seconds asked for.
        mixer().take_recording();
        run(seconds);
        return mixer().take_recording();
    }

    float seconds_until_silent(const AudioSource& speaker) {
        // Real time, because one test stops game time altogether.
        const float start = real_time();
        run_until([&] { return !speaker.is_playing(); });
        return real_time() - start;
    }
};

TEST_F(AudioTest, VolumePanAndDistanceAreHeard) {
    mixer().start_recording();
    AudioSource& engine_sound = source("clip=vehicle/engine loop play_on_start");
    // Listening for exactly one lap of the loop makes levels comparable, wherever in the loop a
    // recording starts.
    const double lap = engine_sound.clip().length();
    const Recording plain = hear(lap);
    const float full = level(plain.left);
    ASSERT_GT(full, 0.01f);
    EXPECT_NEAR(level(plain.right), full, full / 20);

    tween_volume_to(engine_sound, 0, {.time = 5});
    // The later tween must replace the fade to 0. With both at work the volume wouldn't settle at
    // 0.25.
    tween_volume_to(engine_sound, 0.25f, {.time = 1});
    run(1);
    EXPECT_NEAR(level(hear(lap).left), full / 4, full / 50);

    engine_sound.volume = 1;
    engine_sound.pan = 1;
    const Recording panned = hear(lap);
    EXPECT_GT(level(panned.right), 5 * level(panned.left));

    engine_sound.pan = 0;
    engine_sound.range = 10;
    // Forty to the left with a range of 10 leaves 10 / 40, a quarter. The sound now sits wholly on
    // the left, so it is measured against the fully panned level.
    engine_sound.object().set_position({-40, 0, 0});
    EXPECT_NEAR(level(hear(lap).left), level(panned.right) / 4, full / 20);
}

TEST_F(AudioTest, MusicIsSilentWhilePausedMutedInTheBackgroundOrHidden) {
    mixer().start_recording();
    AudioSource& music = source("clip=music/sting/tension loop play_on_start");
    const std::function<void(bool)> ways[] = {
        [&](bool off) { off ? music.pause() : music.play(); },
        [&](bool off) { music.muted = off; },
        [&](bool off) { engine().set_background(off); },
        [&](bool off) { music.object().set_active(!off); },
    };
    // All four ways act on the same source in turn, and each has to be undone before the next is
    // tried.
    for (const auto& silence : ways) {
        silence(true);
        EXPECT_LT(level(hear(0.3).left), 0.0001f);
        silence(false);
        EXPECT_GT(level(hear(0.3).left), 0.02f);
    }
}

TEST_F(AudioTest, WithoutADeviceClipsStillTakeTheirRealTime) {
    AudioSource& speaker = source("clip=weapon/shotgun");
    ASSERT_FLOAT_EQ(speaker.clip().length(), 2);
    // With game time stopped, a clip that followed it would never end.
    set_time_scale(0);

    speaker.play_delayed(1);
    // One second of delay and two of the clip.
    EXPECT_NEAR(seconds_until_silent(speaker), 3, 0.06f);

    // Half the pitch stretches 2 seconds to 4. One is played, the ten paused ones don't count, and
    // 3 remain.
    speaker.pitch = 0.5f;
    speaker.play();
    run(1);
    speaker.pause();
    run(10);
    EXPECT_FALSE(speaker.is_playing());
    speaker.play();
    EXPECT_NEAR(seconds_until_silent(speaker), 3, 0.06f);

    speaker.pitch = 1;
    speaker.loop = true;
    speaker.play_once({"weapon/automatic"});
    EXPECT_NEAR(seconds_until_silent(speaker), 1, 0.06f) << "a one-shot never loops";
}

TEST_F(AudioTest, ALooseSoundOutlivesItsSceneAndAPileOfThemDoesNotClip) {
    mixer().start_recording();
    for (int i = 0; i < 6; ++i) play_sound({"weapon/explosion"});
    // Loading another scene must not cut off the sounds just started.
    load("object empty");
    run(0.5);
    const Recording heard = mixer().take_recording();
    EXPECT_GT(level(heard.left), 0.1f);
    // Full scale is 1, so six explosions at once have to be held down to it.
    EXPECT_LE(std::ranges::max(heard.left), 1.001f);
}

TEST_F(AudioTest, AMisspeltSoundIsAFault) {
    load("object speaker\n  AudioSource clip=weapon/rifel");
    play_sound({"ui/clik"});
    // One fault comes from a field in the scene and one from a direct call, in that order, and
    // neither stops the test.
    EXPECT_THAT(take_faults(), testing::ElementsAre(testing::HasSubstr("rifel"), testing::HasSubstr("clik")));
}

}  // namespace
}  // namespace ashfall
