#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace ashfall {

class ClipPlayer;

/// What a weapon brings along into the player's view: the hands that are fitted to it, and its own sounds.
class HeldWeapon : public Component {
public:
    static void describe(Schema& schema);

    Ref<ClipPlayer> hands;
    SoundClip shot_sound;  ///< In place of the usual one for a single shot, if it has one.

private:
    /// An event of its clips: a bolt, a lever or a magazine is worked.
    void clack();

    SoundClip action_sound;
};

}  // namespace ashfall
