#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// Darkens the corners of its camera's picture, lets the bright parts glow and blurs it outwards.
class CameraPostProceso : public Component {
public:
    static void describe(Schema& schema);

    // The presets that `BloomControl` picks from.
    void valuesNight() { set_bloom(0.42f, 0.55f); }
    void valuesSunnyHard() { set_bloom(0.35f, 0.75f); }
    void valuesSunnySoft() { set_bloom(0.2f, 0.8f); }

    float vignette = 1;
    float Bloom_intensity = 0.42f;
    float Bloom_threshold = 0.09f;
    float RadialBlur = 0;

private:
    void on_late_update() override;
    void on_disable() override;
    void set_bloom(float intensity, float threshold);
};

/// Switches a camera's glow on, if the player wants glow, with the preset for the weather.
class BloomControl : public Component {
public:
    static void describe(Schema& schema) { schema.field("myscript", &BloomControl::myscript); }

    void check_glow();

private:
    void on_start() override { check_glow(); }

    Ref<CameraPostProceso> myscript;
};

}  // namespace ashfall
