/*
 * Starts a scene's music and takes over from the main menu's: a random clip is set in on_create,
 * and playback fades in from on_start.
 */
#include "frontend/menu/music.h"

#include "core/state/game_state.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"

namespace ashfall {
namespace {

constexpr float fade_in_seconds = 2;

}  // namespace

void MusicControl::on_create() {
    if (const Ref<AudioSource> myaudio = object().component<AudioSource>())
        myaudio->set_clip(random_element(clips));
}

void MusicVolume::updateVolume() {
    const Ref<AudioSource> myaudio = object().component<AudioSource>();
    if (!myaudio) return;
    myaudio->muted = cinderwake().music_volumen == 0;
    if (myaudio->muted) return;
    // Must precede play(), or the track would be heard at its old level before the fade.
    myaudio->volume = 0;
    tween_volume_to(*myaudio, cinderwake().music_volumen, {.time = fade_in_seconds, .ease = Ease::linear});
    myaudio->play();
}

void MusicMenuDontDestroy::on_start() {
    if (const Ref<Object> playing = find_object("MusicMenu")) playing->destroy();
    object().set_name("MusicMenuClone");
    // In "room" this object goes too, after removing the menu's music, so neither track plays on.
    scene_name() == "room" ? object().destroy() : object().keep_across_scenes();
}

}  // namespace ashfall
