#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace ashfall {

/// Gives the audio source on its object one of several tracks.
class MusicControl : public Component {
public:
    static void describe(Schema& schema) { schema.field("clips", &MusicControl::clips); }

private:
    void on_create() override;

    std::vector<SoundClip> clips;
};

/// Fades the audio source on its object in, to the player's music volume.
class MusicVolume : public Component {
public:
    void updateVolume();

private:
    void on_start() override { updateVolume(); }
};

/// Makes a scene's own music take over from the main menu's, and play on in later scenes.
class MusicMenuDontDestroy : public Component {
    void on_start() override;
};

}  // namespace ashfall
