/*
 * Plays clips unless the effects volume is zero, and defers a shown object's sound to the late
 * update, so repeated showings before then sound once.
 */
#include "frontend/widgets/interface_sound.h"

#include <utility>

#include "core/state/game_state.h"
#include "platform/audio/audio_source.h"

namespace ashfall {

void play_interface_sound(const SoundClip& clip) {
    if (clip && cinderwake().effects_volumen > 0) play_sound(clip, cinderwake().effects_volumen);
}

void InterfaceSound::on_late_update() {
    if (std::exchange(pending, false)) play_interface_sound(clip);
}

}  // namespace ashfall
