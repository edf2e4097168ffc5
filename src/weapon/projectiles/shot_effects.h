#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace ashfall {

/// Rolls the muzzle flash each time it shows, so that no two look alike.
class MuzzleFlashAnimateCS : public Component {
private:
    void on_enable() override;
};

/// Plays one of its clips on its object's `AudioSource` when it starts, as loud as the player wants effects.
class EffectSound : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;

    std::vector<SoundClip> clips;
    float volume = 1;
};

/// Drives the cutter's blade on through whatever it has hit.
class cuttermove : public Component {
public:
    static void describe(Schema& schema);

    void avanza() { cutter->set_active(false); }

private:
    void on_start() override;

    Ref<Object> cutter;
    float tiempodelay = 0;
};

}  // namespace ashfall
