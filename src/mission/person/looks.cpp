/*
 * Looks after what is drawn over a body: the radar glow, the slow-motion overlay and the second
 * look that a bite fades in. AddRadarMaterial starts the glow at full strength, and
 * RemoveRadarMaterial queues itself every second until counterRadar runs out. RadarMaterial
 * remembers which overlay to take off again.
 */
#include "mission/person/person.h"
#include "platform/render/model.h"

namespace ashfall {
namespace {

constexpr std::string_view human_overlay = "materials/thinRadarGreen";
constexpr std::string_view zombie_overlay = "materials/thinRadarRed";
constexpr std::string_view slow_motion_overlay = "materials/thinRadarWhite";

constexpr float radar_alpha = 0.3529412f;
constexpr Color human_glow{0, 1, 0, radar_alpha};
constexpr Color zombie_glow{1, 0, 0, radar_alpha};
constexpr int radar_fade_steps = 20;

}  // namespace

// The radar materials are shared, so everyone who wears one fades together.
void PersonControl2::AddRadarMaterial() {
    counterRadar = radar_fade_steps;
    if (isdead) return;
    // A fade still running from an earlier sighting would dim the new glow, and the old overlay
    // would be worn twice if it were not erased first.
    cancel("RemoveRadarMaterial");
    std::erase(bodyrenderer->overlays, RadarMaterial);
    RadarMaterial = Material::shared(ishuman ? human_overlay : zombie_overlay);
    RadarMaterial->color = ishuman ? human_glow : zombie_glow;
    bodyrenderer->overlays.push_back(RadarMaterial);
}

void PersonControl2::RemoveRadarMaterial() {
    if (isdead || !RadarMaterial) return;
    if (counterRadar > 0) {
        // The first step sets 19 * 0.015 = 0.285 and the twentieth sets 0; the call after that
        // takes the overlay off.
        RadarMaterial->color.a = static_cast<float>(--counterRadar) * 0.015f;
        after(1, "RemoveRadarMaterial", &PersonControl2::RemoveRadarMaterial);
    } else {
        std::erase(bodyrenderer->overlays, RadarMaterial);
    }
}

void PersonControl2::AddSpankyMaterial() {
    if (!isdead && !ishuman) bodyrenderer->overlays.push_back(Material::shared(slow_motion_overlay));
}

void PersonControl2::RemoveSpankysMaterial() {
    std::erase(bodyrenderer->overlays, Material::shared(slow_motion_overlay));
}

void PersonControl2::beZombieAddRadarMaterial() {
    if (isdead) return;
    // A copy, so that changing its alpha leaves the shared material alone.
    RadarMaterial = Material::shared(zombie_overlay)->copy();
    RadarMaterial->color = zombie_glow;
    bodyrenderer->overlays.push_back(RadarMaterial);
}

void PersonControl2::beZombieRadarMaterialAt(float alpha_target) {
    if (RadarMaterial) RadarMaterial->color = Color().with_alpha(alpha_target);
}

void PersonControl2::Unasolatextura() {
    bodyrenderer->overlays.clear();
    // Someone who has turned stays a zombie to look at.
    if (bodyrenderer->second_look == zombieTexture) bodyrenderer->look = zombie_look;
    // Cleared only after the comparison above has read it. Being empty also stops
    // changeValueDecalTexture, which would otherwise raise the fade again.
    bodyrenderer->second_look.clear();
    bodyrenderer->fade = 0;
}

}  // namespace ashfall
