#pragma once

#include "platform/animation/curve.h"

namespace ashfall {

/// The easing curves of ObjectAnimation. Data uses these same names.
enum class tipoEase {
    linear,
    easeInBack,
    easeOutBack,
    spring,
    easeInCubic,
    easeOutCubic,
    easeInBounce,
    easeOutBounce,
    easeOutElastic,
    easeOutSine,
    easeInOutBack,
    custom,
    customValues,  ///< As `custom`, but a position takes a curve for each axis.
};

void read_value(const Value& value, tipoEase& ease);

/// Evaluates the curves. Only the spring holds its time within 0 to 1.
struct EaseFunction {
    /// The two custom kinds follow `customEase`, and are linear while that is empty.
    static float EaseValue(tipoEase mytipo, float t, const Curve& customEase = {});

    template <tipoEase Kind>
    static float between(float start, float end, float value) {
        const float share = EaseValue(Kind, value);
        return start * (1 - share) + end * share;
    }

    static constexpr auto easeInBack = between<tipoEase::easeInBack>;
    static constexpr auto easeOutBack = between<tipoEase::easeOutBack>;
    static constexpr auto spring = between<tipoEase::spring>;
    static constexpr auto easeInCubic = between<tipoEase::easeInCubic>;
    static constexpr auto easeOutCubic = between<tipoEase::easeOutCubic>;
    static constexpr auto easeInBounce = between<tipoEase::easeInBounce>;
    static constexpr auto easeOutBounce = between<tipoEase::easeOutBounce>;
    static constexpr auto easeOutElastic = between<tipoEase::easeOutElastic>;
    static constexpr auto easeOutSine = between<tipoEase::easeOutSine>;
    static constexpr auto easeInOutBack = between<tipoEase::easeInOutBack>;
};

}  // namespace ashfall
