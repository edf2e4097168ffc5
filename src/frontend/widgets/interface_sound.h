#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace ashfall {

/// Plays a screen's sound at the player's effects volume. No clip is silence.
void play_interface_sound(const SoundClip& clip);

/// Sounds each time its object is shown.
class InterfaceSound : public Component {
public:
    static void describe(Schema& schema) { schema.field("clip", &InterfaceSound::clip); }

private:
    // Not at once: many a box is hidden by its owner before it is ever drawn.
    void on_enable() override { pending = true; }
    void on_late_update() override;

    SoundClip clip;
    bool pending = false;
};

}  // namespace ashfall
