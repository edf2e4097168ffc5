#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/sound_clip.h"

namespace ashfall {

/// A voice as it should sound at this moment.
struct Sounding {
    std::uint64_t id = 0;
    SoundClip clip;
    float length = 0;
    float position = 0;  ///< Where to begin, if it is not sounding yet.
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    bool loops = false;
};

struct Recording {
    static constexpr int rate = 44100;

    std::vector<float> left;
    std::vector<float> right;
};

/// Makes the sound, through OpenAL. There is one at a time.
class SoundDevice {
public:
    /// Both give null when there is no such device.
    static std::unique_ptr<SoundDevice> open_speakers();
    static std::unique_ptr<SoundDevice> open_recorder();

    virtual ~SoundDevice() = default;

    /// Makes exactly these voices sound: new ones begin, the others are adjusted, missing ones stop.
    virtual void play(const std::vector<Sounding>& voices) = 0;
    /// Frees the memory of music that is not playing.
    virtual void forget_long_clips() = 0;

    /// Only a recorder hears anything.
    virtual void record(float seconds) = 0;
    virtual Recording take_recording() = 0;
};

}  // namespace ashfall
