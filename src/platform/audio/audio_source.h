#pragma once

#include "platform/animation/tween.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace ashfall {

/// Plays one clip, and any number of one-shots over it. Sound runs on real time, whatever the time
/// scale, and ends when the object is hidden or destroyed. The fields may change while it plays.
class AudioSource : public Component {
public:
    static void describe(Schema& schema);

    float volume = 1;
    float pitch = 1;
    float pan = 0;  ///< From -1 (left) to 1 (right). Only a mono clip can be panned.
    bool loop = false;
    bool muted = false;
    bool play_on_start = false;  ///< And each time it is shown again.
    /// Beyond this distance from the listener it fades. At 0 it has no place, and sounds the same everywhere.
    float range = 0;

    const SoundClip& clip() const { return clip_; }
    /// Another clip stops the one that plays.
    void set_clip(const SoundClip& clip);

    /// Goes on after a pause; otherwise starts the clip from its beginning.
    void play();
    void play_delayed(float seconds);
    void play_once(const SoundClip& clip, float volume_scale = 1);
    /// These two take in the one-shots as well.
    void pause();
    void stop();

    /// Whether anything of it is sounding or waiting out its delay. This does not depend on a sound device.
    bool is_playing() const;

protected:
    void on_start() override;
    void on_enable() override;
    void on_disable() override;

private:
    SoundClip clip_;
};

/// The ears, for sources that have a range. The one that was enabled last is used.
class AudioListener : public Component {
protected:
    void on_enable() override;
    void on_disable() override;
};

/// Fades from the present volume, and takes over from an earlier fade on the same object.
void tween_volume_to(AudioSource& source, float volume, Tween tween);

/// A one-shot that belongs to no object, so it plays out across a scene load: a button's click.
void play_sound(const SoundClip& clip, float volume = 1);

}  // namespace ashfall
