/*
 * Holds two components that read the mission's weather once, at their start. One changes a model's
 * tint through a timer that sets itself again, with bursts of random greys and rests at maxValue.
 * The other copies its pose from a list of reference objects and picks a shadow strength.
 */
#include "mission/effects/lights.h"

#include <algorithm>

#include "core/missions/mission_record.h"
#include "platform/math/random.h"
#include "platform/render/shadow.h"

namespace ashfall {

void EffectFlickering::describe(Schema& schema) {
    schema.field("waitTime", &EffectFlickering::waitTime);
    schema.field("durationTime", &EffectFlickering::durationTime);
    schema.field("minTime", &EffectFlickering::minTime);
    schema.field("maxTime", &EffectFlickering::maxTime);
    schema.field("minValue", &EffectFlickering::minValue);
    schema.field("maxValue", &EffectFlickering::maxValue);
}

void EffectFlickering::on_start() {
    if (load_mission().weather != Weather::sunny)
        after(random_float(minTime, maxTime), "flicker", &EffectFlickering::flicker);
}

void EffectFlickering::flicker() {
    const Ref<Model> light = object().component<Model>();
    // Without a model the chain ends here, since nothing sets the timer again.
    if (!light) return;
    const float step = random_float(minTime, maxTime);
    // timer adds up the random steps. At the default values a step averages 0.055 s, so a burst of
    // 2.01 s takes about 37 flickers. The step that reaches durationTime clears the sum, shows
    // maxValue and waits waitTime instead.
    const bool rests = (timer += step) >= durationTime;
    if (rests) timer = 0;

    const float grey = rests ? maxValue : random_float(minValue, maxValue);
    light->tint = {grey, grey, grey};
    after(rests ? waitTime : step, "flicker", &EffectFlickering::flicker);
}

void LightVolumeWeather::describe(Schema& schema) {
    schema.field("shadow_volume", &LightVolumeWeather::shadow_volume);
    schema.field("trlight", &LightVolumeWeather::trlight);
    schema.field("weathers_pos", &LightVolumeWeather::weathers_pos);
}

void LightVolumeWeather::on_start() {
    constexpr std::array weathers{Weather::sunny, Weather::night, Weather::rain};
    const auto weather = std::find(weathers.begin(), weathers.end(), load_mission().weather);
    if (weather == weathers.end()) return;

    // The place in weathers is the index into weathers_pos, so both must keep the same order: rain
    // reads entry 2. A list that is too short makes at throw.
    const Object& reference = *weathers_pos.at(weather - weathers.begin());
    trlight->set_position(reference.position());
    trlight->set_rotation(reference.rotation());
    shadow_volume->strength = *weather == Weather::sunny ? 0.3f : 0.2f;
}

}  // namespace ashfall
