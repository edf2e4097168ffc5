/*
 * Controls sound by editing the mixer's list of voices; the source keeps no playing state of its
 * own. Its voices are found by their pointer back to it, and `is_clip_of` tells the main clip from
 * the one-shots laid over it. Since voices hold that pointer, `on_disable` removes them all.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/mixer.h"

namespace ashfall {
namespace {

auto is_clip_of(const AudioSource* source) {
    return [source](const Voice& voice) { return voice.source == source && !voice.is_one_shot; };
}

}  // namespace

void AudioSource::describe(Schema& schema) {
    schema.field("clip", &AudioSource::clip_);
    schema.field("volume", &AudioSource::volume);
    schema.field("pitch", &AudioSource::pitch);
    schema.field("pan", &AudioSource::pan);
    schema.field("loop", &AudioSource::loop);
    schema.field("muted", &AudioSource::muted);
    schema.field("play_on_start", &AudioSource::play_on_start);
    schema.field("range", &AudioSource::range);
}

void AudioSource::set_clip(const SoundClip& clip) {
    // Setting the clip it already has leaves the voice playing.
    if (std::exchange(clip_, clip) != clip) std::erase_if(mixer().voices, is_clip_of(this));
}

void AudioSource::play() {
    bool resumed = false;
    for (Voice& voice : mixer().voices) {
        // One-shots resume too, but do not count: if they alone were paused, the clip still starts
        // anew. So does a clip that is already playing.
        if (voice.source == this && std::exchange(voice.is_paused, false)) resumed |= !voice.is_one_shot;
    }
    if (!resumed) play_delayed(0);
}

void AudioSource::play_delayed(float seconds) {
    std::erase_if(mixer().voices, is_clip_of(this));
    // The delay is stored as a negative position, so 2 seconds start at -2 and the mixer counts up
    // to 0.
    if (is_live()) mixer().start({.source = this, .clip = clip_, .position = -std::max(seconds, 0.0f)});
}

void AudioSource::play_once(const SoundClip& clip, float volume_scale) {
    if (is_live()) mixer().start({.source = this, .clip = clip, .volume = volume_scale, .is_one_shot = true});
}

void AudioSource::pause() {
    for (Voice& voice : mixer().voices) voice.is_paused |= voice.source == this;
}

void AudioSource::stop() {
    std::erase_if(mixer().voices, [this](const Voice& voice) { return voice.source == this; });
}

bool AudioSource::is_playing() const {
    return std::ranges::any_of(
        mixer().voices, [this](const Voice& voice) { return voice.source == this && !voice.is_paused; });
}

void AudioSource::on_start() {
    // A clip that was started before this point, even one now paused, is not started over.
    if (play_on_start && std::ranges::none_of(mixer().voices, is_clip_of(this))) play();
}

void AudioSource::on_enable() {
    // The first enabling is left to `on_start`, so the clip is not started twice.
    if (play_on_start && has_started()) play();
}

void AudioSource::on_disable() {
    stop();
}

void AudioListener::on_enable() {
    mixer().listeners.push_back(&object());
}

void AudioListener::on_disable() {
    std::erase(mixer().listeners, &object());
}

void tween_volume_to(AudioSource& source, float volume, Tween tween) {
    tween_property(source.object(), "volume", std::move(tween), [faded = Ref<AudioSource>(source), volume] {
        return [faded, from = faded->volume, volume](float share) {
            faded->volume = blend(from, volume, share);
        };
    });
}

void play_sound(const SoundClip& clip, float volume) {
    // Without a source the voice must be a one-shot, because the mixer asks the source of any
    // other voice whether it loops.
    mixer().start({.clip = clip, .volume = volume, .is_one_shot = true});
}

}  // namespace ashfall
