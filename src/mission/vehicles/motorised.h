#pragma once

#include "platform/audio/audio_source.h"

namespace ashfall {

/// What the helicopter and the cars share: an engine's sound, and one of several paths.
class Motorised : public Component {
public:
    static void describe(Schema& schema) { schema.field("myaudio", &Motorised::myaudio); }

    void start_audio();
    void pause_audio();
    void audio_slowly_off();

protected:
    /// Vehicles on a path take this many times as long in slow motion.
    static constexpr float slow_motion_stretch = 4;

    /// The entry for a path number, which missions count from 1. A number beyond the list means the first.
    template <class T>
    static const T& for_path(const std::vector<T>& list, int number) {
        return list.at(number >= 1 && number <= std::ssize(list) ? number - 1 : 0);
    }

    void stop_audio();
    void slow_audio(bool slowed);

private:
    Ref<AudioSource> myaudio;
};

}  // namespace ashfall
