/*
 * Plays sound through OpenAL from a full list of what should be heard. `play` matches that list by
 * id against the open channels: it ends those no longer listed, starts new ones and adjusts the
 * rest. Clips are unpacked once into buffers kept by name, the long ones on another thread. The
 * same class serves as the recorder, where `record` draws the mixed frames out of a loopback
 * device.
 */
#include "platform/audio/sound_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <map>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/sound_file.h"
#include "platform/data/assets.h"

namespace ashfall {
namespace {

/// A longer clip takes more than a frame to unpack, so that is done on the side and it joins in late.
constexpr float longest_quick_clip = 5;
// A voice beyond this gets no channel, but is tried again on each `play` while it stays listed.
constexpr std::size_t most_channels = 64;

// May run on another thread, so it works just on its own arguments. OpenAL copies the samples,
// which can then go.
void fill_buffer(ALuint buffer, const std::filesystem::path& path) {
    const SoundSamples sound = read_sound_file(path);
    alBufferData(buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.rate);
}

class OpenAlDevice : public SoundDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context, bool is_recorder)
        : device_(device), context_(context), is_recorder_(is_recorder) {
        // The context must be current before any `al` call, the next line included.
        alcMakeContextCurrent(context_);
        // Distance is already part of the gain that the mixer hands over, so OpenAL must not apply
        // its own.
        alDistanceModel(AL_NONE);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    ~OpenAlDevice() override {
        // The order matters: a buffer cannot be deleted while a source uses it, so sources go
        // first. A buffer that is still being filled is waited for, and the context and device
        // close last.
        for (const auto& entry : channels_) alDeleteSources(1, &entry.second.source);
        for (const auto& entry : clips_) {
            if (entry.second.unpacking.valid()) entry.second.unpacking.wait();
            alDeleteBuffers(1, &entry.second.buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void play(const std::vector<Sounding>& voices) override {
        std::erase_if(channels_, [&](const auto& entry) {
            const bool ended = std::ranges::count(voices, entry.first, &Sounding::id) == 0;
            if (ended) alDeleteSources(1, &entry.second.source);
            return ended;
        });
        for (const Sounding& voice : voices) {
            const auto channel = channels_.find(voice.id);
            // `begin` may leave without opening a channel, and then the voice counts as new again
            // next time.
            channel == channels_.end() ? begin(voice) : adjust(channel->second.source, voice);
        }
    }

    void forget_long_clips() override {
        std::erase_if(clips_, [&](const auto& entry) {
            const Clip& clip = entry.second;
            const auto plays_it = [&](const auto& channel) { return channel.second.buffer == clip.buffer; };
            // A buffer that is being filled or played has to stay. A clip dropped here is unpacked
            // again when it is next wanted.
            if (!clip.is_long || !clip.is_ready() || std::ranges::any_of(channels_, plays_it)) return false;
            alDeleteBuffers(1, &clip.buffer);
            return true;
        });
    }

    void record(float seconds) override {
        if (!is_recorder_) return;
        // One left and right pair per frame, which has to match the stereo float format asked for
        // in `open_recorder`.
        std::vector<std::array<float, 2>> frames(
            static_cast<std::size_t>(std::lround(seconds * Recording::rate)));
        if (frames.empty()) return;
        alcRenderSamplesSOFT(device_, frames.data(), static_cast<ALCsizei>(frames.size()));
        for (const auto& frame : frames) {
            recording_.left.push_back(frame[0]);
            recording_.right.push_back(frame[1]);
        }
    }

    Recording take_recording() override { return std::exchange(recording_, {}); }

private:
    struct Clip {
        bool is_ready() const {
            // Without a valid future the clip was unpacked on the spot. Waiting for zero seconds
            // asks for the state without blocking.
            return !unpacking.valid() ||
                   unpacking.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        }

        std::future<void> unpacking;
        bool is_long = false;
        ALuint buffer = 0;
    };

    struct Channel {
        ALuint source;
        // Kept so that `forget_long_clips` can see which buffers are in use.
        ALuint buffer;
    };

    /// 0 while the clip is being unpacked.
    ALuint buffer_for(const Sounding& voice) {
        const auto found = clips_.try_emplace(voice.clip.name);
        Clip& clip = found.first->second;
        // True just for the first request of a name; later ones find the entry and its buffer.
        if (found.second) {
            clip.is_long = voice.length > longest_quick_clip;
            alGenBuffers(1, &clip.buffer);
            const auto path = find_asset(voice.clip.asset_path()).value_or("");
            // A recorder unpacks long clips at once, so that what it records does not depend on
            // how fast another thread is.
            if (clip.is_long && !is_recorder_) {
                clip.unpacking = std::async(std::launch::async, fill_buffer, clip.buffer, path);
            } else {
                fill_buffer(clip.buffer, path);
            }
        }
        return clip.is_ready() ? clip.buffer : 0;
    }

    void begin(const Sounding& voice) {
        const ALuint buffer = buffer_for(voice);
        if (buffer == 0 || channels_.size() >= most_channels) return;
        ALuint source = 0;
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // Sends the channels of a stereo clip straight to the matching outputs, without placing
        // them in space.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // A clip that was unpacked late joins where the mixer's clock has got to: 0.3 seconds
        // late, it starts at 0.3.
        alSourcef(source, AL_SEC_OFFSET, voice.position);
        // Comes before playing, so that the first samples already have the right gain and place.
        adjust(source, voice);
        alSourcePlay(source);
        channels_[voice.id] = {source, buffer};
    }

    static void adjust(ALuint source, const Sounding& voice) {
        // Also keeps the square root below from going negative.
        const float pan = std::clamp(voice.pan, -1.0f, 1.0f);
        alSourcef(source, AL_GAIN, std::max(voice.gain, 0.0f));
        alSourcef(source, AL_PITCH, voice.pitch);
        // Places the sound on a half circle of radius 1 in front of the listener: pan 0 is
        // straight ahead, 1 fully right, and 0.6 gives (0.6, 0, -0.8).
        alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
        alSourcei(source, AL_LOOPING, voice.loops ? AL_TRUE : AL_FALSE);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    bool is_recorder_;
    std::map<std::string, Clip> clips_;
    std::map<std::uint64_t, Channel> channels_;
    Recording recording_;
};

// Takes over the device: it passes to the `OpenAlDevice`, or is closed if no context can be made.
// A null device gives a null result.
std::unique_ptr<SoundDevice> open(ALCdevice* device, std::vector<ALCint> settings, bool is_recorder) {
    if (!device) return nullptr;
    // The limiter keeps a shot on top of a scream on top of the music from clipping.
    settings.insert(settings.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, settings.data());
    if (context) return std::make_unique<OpenAlDevice>(device, context, is_recorder);
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::open_speakers() {
    // A null name asks for the system's default device.
    return open(alcOpenDevice(nullptr), {}, false);
}

std::unique_ptr<SoundDevice> SoundDevice::open_recorder() {
    // A loopback device has no output of its own and renders when `record` asks it to, so a
    // recording can run faster or slower than real time.
    return open(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                 ALC_FREQUENCY, Recording::rate},
                true);
}

}  // namespace ashfall
