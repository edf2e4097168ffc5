/*
 * Copies the effect settings held by one component to the camera on the same object, and picks a
 * glow preset by weather and map. `BloomControl` sends the preset's name as a message, the preset
 * changes the bloom fields, and the next late update hands them to the camera.
 */
#include "mission/cameras/picture_effects.h"

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "platform/render/camera.h"

namespace ashfall {
namespace {

/// How dark the corners are at a `vignette` of 1.
constexpr float full_vignette = 0.4f;

}  // namespace

void CameraPostProceso::describe(Schema& schema) {
    schema.field("vignette", &CameraPostProceso::vignette);
    schema.field("Bloom_intensity", &CameraPostProceso::Bloom_intensity);
    schema.field("Bloom_threshold", &CameraPostProceso::Bloom_threshold);
    schema.field("RadialBlur", &CameraPostProceso::RadialBlur);
    schema.message("valuesNight", &CameraPostProceso::valuesNight);
    schema.message("valuesSunnyHard", &CameraPostProceso::valuesSunnyHard);
    schema.message("valuesSunnySoft", &CameraPostProceso::valuesSunnySoft);
}

void CameraPostProceso::set_bloom(float intensity, float threshold) {
    Bloom_intensity = intensity;
    Bloom_threshold = threshold;
}

void CameraPostProceso::on_late_update() {
    Camera& thiscamera = *object().component<Camera>();
    // A `vignette` of 0.5 gives the camera 0.2.
    thiscamera.vignette = vignette * full_vignette;
    thiscamera.bloom = Bloom_intensity;
    thiscamera.bloom_threshold = Bloom_threshold;
    thiscamera.radial_blur = RadialBlur;
}

void CameraPostProceso::on_disable() {
    // Without this reset the camera would keep its last glow and blur, as nothing here updates it
    // while the component is off.
    if (const Ref<Camera> thiscamera = object().component<Camera>())
        thiscamera->bloom = thiscamera->radial_blur = 0;
}

void BloomControl::check_glow() {
    if (!cinderwake().show_GLOW_EFFECTS) return;
    // The map counts only in sunny weather. Rain takes the night preset, just as night does.
    const bool has_hard_light = load_mission().mission_map == 2 || load_mission().mission_map == 3;
    myscript->set_enabled(true);
    myscript->receive(load_mission().weather != Weather::sunny ? "valuesNight"
                      : has_hard_light                         ? "valuesSunnyHard"
                                                               : "valuesSunnySoft");
}

}  // namespace ashfall
