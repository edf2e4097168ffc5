/*
 * Fits the scene to the mission's weather, the player's settings and the current pace.
 * `change_lightmap` decides whether the rain is active, and `take_rain` then keeps its particles
 * for the freeze methods, so it has to run second. Music and background sound are chosen by
 * mission type and weather. The last three methods stop, restart or pace the scene's animations.
 */
#include "core/missions/mission_record.h"
#include "core/props/object_animation.h"
#include "core/state/game_state.h"
#include "mission/controller/scene_controller.h"
#include "mission/person/dog.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/math/random.h"
#include "platform/render/particles.h"
#include "platform/render/scenery/scenery.h"

namespace ashfall {
namespace {

void show_all(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) object->set_active(true);
}

}  // namespace

void createmutantes::change_lightmap() {
    const bool is_night = load_mission().weather == Weather::night;
    const bool is_raining = load_mission().weather == Weather::rain;
    const bool shows_extras = cinderwake().resolucion != calidad::minimal;

    // Rain at minimal quality still gets its scenery and loses the sun flare, but shows no falling
    // rain.
    if (rain) rain->set_active(is_raining && shows_extras);
    if (is_raining && shows_extras && rain) show_all(activeAtRain);
    if (is_night && shows_extras) show_all(activeAtNight);
    if ((is_night || is_raining) && sunflare) sunflare->set_active(false);
    // Light, sky, water and foliage are all baked into the scenery, once for each weather.
    if (updateLightMap && scenery)
        scenery->set_weather(std::string(is_night || is_raining ? load_mission().weather : Weather::sunny));
}

void createmutantes::take_rain() {
    // Inactive rain isn't taken, which leaves `freeze_rain` and `UNfreeze_rain` with nothing to
    // do.
    if (rain && rain->is_active()) myrainparticles = rain->component<Particles>();
    if (!myrainparticles ||
        (cinderwake().resolucion != calidad::minimal && cinderwake().show_SpecialEffectsFX))
        return;
    // Fewer particles are used at minimal quality or with special effects switched off. Otherwise
    // the rain keeps its own numbers.
    myrainparticles->rate = 250;
    myrainparticles->max_particles = 1000;
}

void createmutantes::freeze_rain() {
    // Frozen rain falls at the slow motion speed.
    if (myrainparticles) myrainparticles->playback_speed = cinderwake().SpeedSlowMotions;
}

void createmutantes::UNfreeze_rain() {
    if (myrainparticles) myrainparticles->playback_speed = 1;
}

void createmutantes::start_music() {
    const int type = load_mission().mission_type;
    const auto& pieces = type == MissionType::superzombie ? clips_action
                         : type == MissionType::special   ? clips_mistery
                                                          : clips_normal;
    // At zero volume no clip is chosen, so the source stays as it was.
    if (myaudio && cinderwake().music_volumen > 0) {
        myaudio->set_clip(random_element(pieces));
        myaudio->volume = cinderwake().music_volumen;
    }

    if (!ambientfxsounds || cinderwake().effects_volumen <= 0) return;
    // If the clip for the weather is missing, the source plays the one it already has.
    if (load_mission().weather == Weather::sunny && clip_sunny) ambientfxsounds->set_clip(clip_sunny);
    if (load_mission().weather == Weather::night && clip_night) ambientfxsounds->set_clip(clip_night);
    if (load_mission().weather == Weather::rain && clip_rain) ambientfxsounds->set_clip(clip_rain);
    ambientfxsounds->volume = cinderwake().effects_volumen;
    ambientfxsounds->play();
}

void createmutantes::freezeSceneAnimations() {
    // The flag makes a second freeze do nothing, and `unfreezeSceneAnimations` acts only after a
    // freeze.
    if (std::exchange(boolfreezeSceneAnimations, true)) return;
    for (const auto& animator : Animator_objects) animator->speed = 0;
    for (const auto& tween : animation_objects) tween->Pause();
    for (const auto& prop : Animation_object) prop->stop();
    for (const auto& dog : dogs_controls) dog->freeze_animation();
}

void createmutantes::unfreezeSceneAnimations() {
    if (!std::exchange(boolfreezeSceneAnimations, false)) return;
    // Animators return to normal speed, not to a pace set before the freeze.
    for (const auto& animator : Animator_objects) animator->speed = 1;
    for (const auto& tween : animation_objects) tween->Resume();
    for (const auto& prop : Animation_object) prop->play();
    for (const auto& dog : dogs_controls) dog->unfreeze_animation();
}

void createmutantes::pace_scene_animations(float speed) {
    // Dogs are left out here, because `UpdateSpeedAllanimations` tells them itself.
    for (const auto& animator : Animator_objects) animator->speed = speed;
    for (const auto& tween : animation_objects) tween->masterspeed = speed;
    for (const auto& prop : Animation_object) prop->set_all_speeds(speed);
}

}  // namespace ashfall
