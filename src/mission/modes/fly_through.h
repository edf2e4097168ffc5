#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class AudioSource;
class PathAnimator;

/// The share of its last camera path at which a film begins to fade.
inline constexpr float closing_progress = 0.75f;

/// A film has its own music in place of the scene's sounds.
void mute_ambience();
void play_mode_music(AudioSource& music);

/// The credits: a long flight through the first region, a closing screen, and back to the main menu.
class MODETRAILER : public Component {
public:
    static void describe(Schema& schema);

    void end();

private:
    void on_create() override;
    void on_start() override;
    void Updating();
    void final();

    Ref<Object> finalscreen;
    Ref<AudioSource> mymusic;
};

/// A short flight through a region, for mission select.
class SCENEPREVIEW : public Component {
public:
    static void describe(Schema& schema);

    void end();

private:
    void on_create() override { mute_ambience(); }
    void on_start() override;
    void Updating();

    Ref<PathAnimator> ultimaanimation;
    Ref<AudioSource> mymusic;
};

}  // namespace ashfall
