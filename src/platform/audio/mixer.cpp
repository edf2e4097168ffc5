/*
 * Moves every voice along by real time at the end of each frame, drops those that have ended, and
 * hands the device a list of what should be heard now. Positions and endings are worked out here
 * and not asked of the device, so they go on the same when there is none.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_file.h"
#include "platform/base/log.h"
#include "platform/data/assets.h"

namespace ashfall {
namespace {

// Keeps a voice moving forward. At pitch 0 a clip of one second still ends, after 100 seconds.
constexpr float lowest_pitch = 0.01f;

float pitch_of(const Voice& voice) {
    return voice.source ? std::max(voice.source->pitch, lowest_pitch) : 1;
}

// A voice that is not a one-shot must have a source.
bool loops(const Voice& voice) {
    return !voice.is_one_shot && voice.source->loop;
}

}  // namespace

Mixer::Mixer() {
    if (!host().has_speakers()) return;
    device_ = SoundDevice::open_speakers();
    if (!device_) log_warning("no sound device was found, so the game is silent");
}

void Mixer::start_recording() {
    // The old device must go first. Its destructor clears the current OpenAL context, which would
    // otherwise be the one the new device has just set.
    device_.reset();
    device_ = SoundDevice::open_recorder();
    if (!device_) log_fault("sound cannot be recorded");
}

Recording Mixer::take_recording() {
    return device_ ? device_->take_recording() : Recording();
}

float Mixer::length_of(const SoundClip& clip) {
    const auto known = lengths_.find(clip.name);
    if (known != lengths_.end()) return known->second;
    const float length = sound_file_seconds(find_asset(clip.asset_path()).value_or(""));
    if (length <= 0) log_fault("the sound \"{}\" is missing or damaged", clip.name);
    // A failed length of 0 is remembered too, so the fault is logged once per name.
    return lengths_[clip.name] = length;
}

void Mixer::start(Voice voice) {
    voice.length = voice.clip.length();
    // Ids are not reused, so the device can tell two playings of one clip apart.
    voice.id = ++last_id_;
    if (voice.length > 0) voices.push_back(std::move(voice));
}

void Mixer::end_frame() {
    const bool audible = !engine().is_in_background();
    // In the background voices stand still and the device gets an empty list, so they go on later
    // from where they were.
    if (audible) advance(real_delta_time());
    if (!device_) return;

    std::vector<Sounding> heard;
    for (const Voice& voice : voices) {
        if (audible && !voice.is_paused && voice.position >= 0) heard.push_back(sounding(voice));
    }
    device_->play(heard);
    device_->record(real_delta_time());
}

void Mixer::advance(double seconds) {
    for (Voice& voice : voices) {
        // The exchange comes first, so the mark is cleared even on a paused voice.
        if (std::exchange(voice.is_new, false) || voice.is_paused) continue;
        if (voice.position < 0) {
            // Stops at 0 so that the clip is heard from its very beginning, whatever part of the
            // frame is left over.
            voice.position = std::min(voice.position + seconds, 0.0);
        } else {
            voice.position += seconds * pitch_of(voice);
            // A clip of 2 seconds at 2.1 goes to 0.1, which also keeps it from being erased below.
            if (loops(voice)) voice.position = std::fmod(voice.position, voice.length);
        }
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.position >= voice.length; });
}

Sounding Mixer::sounding(const Voice& voice) const {
    Sounding sound{voice.id, voice.clip, voice.length, static_cast<float>(voice.position), voice.volume};
    const AudioSource* source = voice.source;
    if (!source) return sound;

    sound.gain *= source->muted ? 0 : source->volume;
    sound.pitch = pitch_of(voice);
    sound.pan = source->pan;
    sound.loops = loops(voice);
    if (source->range > 0 && !listeners.empty()) {
        const Object& ears = *listeners.back();
        const Vec3 offset = source->object().position() - ears.position();
        // Full gain within the range, then falling with distance: a range of 10 heard from 20 away
        // gives half.
        sound.gain *= source->range / std::max(length(offset), source->range);
        // The sum may leave -1 to 1; the device clamps it.
        sound.pan += dot(normalized(offset), ears.right());
    }
    return sound;
}

void Mixer::on_scene_loaded() {
    if (device_) device_->forget_long_clips();
}

// The host may run no frames at all in the background.
void Mixer::on_background(bool in_background) {
    if (device_ && in_background) device_->play({});
}

}  // namespace ashfall
