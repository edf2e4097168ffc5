/*
 * Two films share one course: music takes the place of the ambience, a timer looks for the end,
 * the picture fades to black, and the film clears its own mode flag and loads a menu scene.
 * MODETRAILER goes by the time since the scene loaded and adds a closing screen, while
 * SCENEPREVIEW goes by the progress of its last camera path.
 */
#include "mission/modes/fly_through.h"

#include "core/state/game_state.h"
#include "mission/cameras/fade.h"
#include "platform/animation/path_animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"

namespace ashfall {
namespace {

constexpr float trailer_seconds = 85;
constexpr float fade_seconds = 3;

}  // namespace

void mute_ambience() {
    if (const Ref<Object> ambience = find_object("ambientfx"))
        ambience->component<AudioSource>()->muted = true;
}

void play_mode_music(AudioSource& music) {
    // A music volume of 0.5 plays the film at 0.75. It is read once, so a later change of the
    // setting does not reach the film.
    music.volume = cinderwake().music_volumen * 1.5f;
    music.play();
}

void MODETRAILER::describe(Schema& schema) {
    schema.field("finalscreen", &MODETRAILER::finalscreen);
    schema.field("mymusic", &MODETRAILER::mymusic);
    schema.message("end", &MODETRAILER::end);
}

void MODETRAILER::on_create() {
    finalscreen->set_active(false);
    mute_ambience();
}

void MODETRAILER::on_start() {
    play_mode_music(*mymusic);
    every(60, 1, "Updating", &MODETRAILER::Updating);
}

void MODETRAILER::Updating() {
    if (time_since_scene_load() <= trailer_seconds) return;
    // The condition stays true from now on, so without this each further tick would start the fade
    // again.
    cancel("Updating");
    fade::play(fade::to_black_slowly);
    after(fade_seconds, "final", &MODETRAILER::final);
}

void MODETRAILER::final() {
    // The closing screen is switched on after the fade to black, and the picture comes back a
    // second later with the screen already in place.
    finalscreen->set_active(true);
    after(1, "final2", [this] {
        fade::play(fade::from_black_slowly);
        after(8, "end", &MODETRAILER::end);
    });
}

void MODETRAILER::end() {
    // The flag lives in the shared game state. Left set, it would keep sounds_emergency from
    // starting in later scenes.
    cinderwake().MODE_TRAILER = false;
    load_scene("main");
}

void SCENEPREVIEW::describe(Schema& schema) {
    schema.field("ultimaanimation", &SCENEPREVIEW::ultimaanimation);
    schema.field("mymusic", &SCENEPREVIEW::mymusic);
    schema.message("end", &SCENEPREVIEW::end);
}

void SCENEPREVIEW::on_start() {
    play_mode_music(*mymusic);
    every(1, 0.5f, "Updating", &SCENEPREVIEW::Updating);
}

void SCENEPREVIEW::Updating() {
    if (ultimaanimation->progress() < closing_progress) return;
    cancel("Updating");
    fade::play(fade::to_black_slowly);
    after(fade_seconds, "end", &SCENEPREVIEW::end);
}

void SCENEPREVIEW::end() {
    cinderwake().MODE_SCENEPREVIEW = false;
    load_scene("missions");
}

}  // namespace ashfall
