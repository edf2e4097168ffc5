#pragma once

#include <vector>

#include "platform/audio/audio_source.h"

namespace ashfall {

/// Now and then lets a distant siren or gunfight rise over the music.
class sounds_emergency : public Component {
public:
    static void describe(Schema& schema);

    void muting();

private:
    void on_start() override;
    void on_disable() override { cancel_all_timers(); }
    void play_emergency();
    void restablecer_sound();
    /// Each as a share of the music's volume.
    void balance(float music, float emergency);

    Ref<AudioSource> main_music;
    Ref<AudioSource> myfxmusic;
    std::vector<SoundClip> sounds;
};

}  // namespace ashfall
