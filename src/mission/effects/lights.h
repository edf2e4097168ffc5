#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Shadow;

/// A failing light: unless the sun shines, the model on its object stutters in bursts.
class EffectFlickering : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    void flicker();

    float waitTime = 2.01f;
    float durationTime = 2.01f;
    float minTime = 0.01f;
    float maxTime = 0.1f;
    float minValue = 0.3f;
    float maxValue = 1;
    float timer = 0;
};

/// Sets how dark a shadow is, and where its light stands, by the weather.
class LightVolumeWeather : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;

    Ref<Shadow> shadow_volume;
    Ref<Object> trlight;
    std::vector<Ref<Object>> weathers_pos;  // Sunny, night, rain.
};

}  // namespace ashfall
