#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/sound_device.h"
#include "platform/scene/engine.h"

namespace ashfall {

class AudioSource;
class Object;

/// One playing of a clip.
struct Voice {
    const AudioSource* source = nullptr;
    SoundClip clip;
    float volume = 1;
    double position = 0;  ///< Seconds into the clip; below 0 while a delay runs.
    bool is_one_shot = false;
    bool is_paused = false;

    std::uint64_t id = 0;
    float length = 0;
    bool is_new = true;  ///< Begun in this frame, whose time has passed already.
};

/// Keeps what is playing, on the engine's own clock, and tells the device once a frame. The game
/// therefore runs the same with a device, without one, and at any speed.
class Mixer : public System {
public:
    Mixer();

    /// From now on sound goes to a recording, a frame's worth each frame, and not to the host's speakers.
    void start_recording();
    /// What was heard since the last call.
    Recording take_recording();

    void start(Voice voice);
    float length_of(const SoundClip& clip);

    void end_frame() override;
    void on_scene_loaded() override;
    void on_background(bool in_background) override;

    std::vector<Voice> voices;
    std::vector<const Object*> listeners;

private:
    void advance(double seconds);
    Sounding sounding(const Voice& voice) const;

    std::unique_ptr<SoundDevice> device_;
    std::map<std::string, float> lengths_;
    std::uint64_t last_id_ = 0;
};

inline Mixer& mixer() {
    return engine().system<Mixer>();
}

}  // namespace ashfall
