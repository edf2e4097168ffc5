/*
 * Starts, pauses, fades, stops and slows a vehicle's engine sound. The source is optional, and
 * without one these calls do nothing.
 */
#include "mission/vehicles/motorised.h"

#include "core/state/game_state.h"

namespace ashfall {

void Motorised::start_audio() {
    if (!myaudio || cinderwake().effects_volumen <= 0) return;
    // The setting is read at each start, so a changed volume is heard from the next start or
    // resume.
    myaudio->volume = cinderwake().effects_volumen * 0.75f;
    myaudio->play();
}

void Motorised::pause_audio() {
    if (myaudio) myaudio->pause();
}

void Motorised::audio_slowly_off() {
    if (myaudio) tween_volume_to(*myaudio, 0, {.time = 1, .ease = Ease::linear});
}

void Motorised::stop_audio() {
    if (myaudio) myaudio->stop();
}

void Motorised::slow_audio(bool slowed) {
    if (myaudio) myaudio->pitch = slowed ? 0.5f : 1;
}

}  // namespace ashfall
