/*
 * Runs a chain of timers that renews itself: after a random wait a random clip fades up while the
 * music sinks, then the balance is restored and the next wait begins. Both steps set the next
 * timer even when is_heard is false, so a pause skips a sound without ending the chain. Disabling
 * the component or calling muting ends it.
 */
#include "mission/effects/emergency_sounds.h"

#include "core/state/game_state.h"
#include "platform/math/random.h"

namespace ashfall {
namespace {

constexpr float fade_seconds = 2;

bool is_heard() {
    return cinderwake().status_game == GameStatus::playing && cinderwake().music_volumen > 0;
}

}  // namespace

void sounds_emergency::describe(Schema& schema) {
    schema.field("main_music", &sounds_emergency::main_music);
    schema.field("sounds", &sounds_emergency::sounds);
}

void sounds_emergency::on_start() {
    // With no music volume at the start, myfxmusic stays unset, which is why muting tests it
    // first.
    if (cinderwake().music_volumen <= 0) return;
    myfxmusic = object().component<AudioSource>();
    if (cinderwake().MODE_TRAILER || cinderwake().MODE_LEVEL_EDITOR || cinderwake().MODE_LEVEL_LOCAL_EDITOR)
        return;
    after(static_cast<float>(random_int(15, 35)), "play_emergency", &sounds_emergency::play_emergency);
}

void sounds_emergency::play_emergency() {
    if (is_heard()) {
        myfxmusic->set_clip(random_element(sounds));
        balance(0.4f, 1.5f);
        myfxmusic->play();
    }
    // The way back starts two seconds before the clip runs out: a 10 second clip begins to fade at
    // second 8, and sound and fade end together.
    after(myfxmusic->clip().length() - fade_seconds, "restablecer_sound",
          &sounds_emergency::restablecer_sound);
}

void sounds_emergency::restablecer_sound() {
    if (is_heard()) balance(1, 0);
    after(static_cast<float>(random_int(20, 30)), "play_emergency", &sounds_emergency::play_emergency);
}

// With a music volume of 0.5, balance(0.4, 1.5) takes the music to 0.2 and the emergency sound to
// 0.75.
void sounds_emergency::balance(float music, float emergency) {
    tween_volume_to(*main_music, cinderwake().music_volumen * music, {.time = fade_seconds});
    tween_volume_to(*myfxmusic, cinderwake().music_volumen * emergency, {.time = fade_seconds});
}

void sounds_emergency::muting() {
    if (myfxmusic) tween_volume_to(*myfxmusic, 0, {.time = 1});
    cancel_all_timers();
}

}  // namespace ashfall
