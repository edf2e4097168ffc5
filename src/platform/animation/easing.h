#pragma once

#include "platform/data/value.h"

namespace ashfall {

/// The shape of a motion over time. Data uses these same names.
enum class Ease {
    // clang-format off
    in_quad, out_quad, in_out_quad,
    in_cubic, out_cubic, in_out_cubic,
    in_quart, out_quart, in_out_quart,
    in_quint, out_quint, in_out_quint,
    in_sine, out_sine, in_out_sine,
    in_expo, out_expo, in_out_expo,
    in_circ, out_circ, in_out_circ,
    in_back, out_back, in_out_back,
    in_bounce, out_bounce, in_out_bounce,
    in_elastic, out_elastic, in_out_elastic,
    linear, spring,
    // clang-format on
};

/// How far along a motion is at a share of its time: exactly 0 at 0 and 1 at 1, in between it may overshoot.
float eased(Ease ease, float share);
/// The same, with the curve's formula carried on before 0 and after 1. Only the spring still holds.
float eased_unclamped(Ease ease, float share);

void read_value(const Value& value, Ease& ease);

}  // namespace ashfall
