/*
 * Computes easing curves and finds them by name, building thirty of them from ten "in" formulas
 * and three directions. Both jobs rely on the order of Ease: families in the order of the table,
 * each with its directions in turn, and then linear and spring. A new family must therefore take
 * the same place in the enum and in the table.
 */
#include "platform/animation/easing.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/base/text.h"

namespace ashfall {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Runs the bounces backwards: x falls from 2.75 at t = 0 to 0 at t = 1. The arcs meet at a height
// of 0 where x is 1, 2 and 2.5, so the curve has no jumps.
float bounce_in(float t) {
    constexpr float stiffness = 7.5625f;
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float top) {
        return 1 - top - stiffness * std::pow((x - middle) / 2.75f, 2.0f);
    };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// Each half of an "in_out" curve is half as tall, so its "back" digs deeper to overshoot as far.
float deeper_back_in(float t) {
    return t * t * (3.5949095f * t - 2.5949095f);
}

float spring(float t) {
    const float wobble = std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (t + wobble) * (1 + 1.2f * (1 - t));
}

/// A family is known by its "in" curve; "out" and "in_out" are mirrored from it.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr std::array<std::string_view, 3> directions{"in", "out", "in_out"};
// NOLINTNEXTLINE(process-state): constants alone, the same in every process
const std::array<Family, 10> families{{
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"quint", [](float t) { return t * t * t * t * t; }},
    {"sine", [](float t) { return 1 - std::cos(t * pi / 2); }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"bounce", bounce_in},
    {"elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * pi / 0.3f); }},
}};

}  // namespace

float eased(Ease ease, float share) {
    return eased_unclamped(ease, clamp01(share));
}

float eased_unclamped(Ease ease, float share) {
    // Gives exact ends where a formula only comes near them: "expo" would yield 2^-10 at 0. Linear
    // has to leave here too, as its index lies beyond the families.
    if (share == 0 || share == 1 || ease == Ease::linear) return share;
    // Clamped because the power of 2.2 has no real result for the negative base that a share above
    // 1 would give.
    if (ease == Ease::spring) return spring(clamp01(share));

    // in_out_cubic is 5: 5 / 3 picks row 1, "cubic", and 5 % 3 picks direction 2, "in_out".
    const auto index = static_cast<std::size_t>(ease);
    const auto in = ease == Ease::in_out_back ? deeper_back_in : families.at(index / directions.size()).in;
    const std::string_view direction = directions[index % directions.size()];
    if (direction == "in") return in(share);
    if (direction == "out") return 1 - in(1 - share);
    // Two half-size copies, the second one turned round. For "quad", 0.25 gives 0.125 and 0.75
    // gives 0.875.
    return share < 0.5f ? in(share * 2) / 2 : 1 - in(2 - share * 2) / 2;
}

void read_value(const Value& value, Ease& ease) {
    int index = 0;
    for (const Family& family : families) {
        for (const std::string_view direction : directions) {
            // Counts along in the order of the enum, so the candidate is already stored when its
            // name matches.
            ease = static_cast<Ease>(index++);
            if (value.text() == format("{}_{}", direction, family.name)) return;
        }
    }
    if (value.text() != "linear" && value.text() != "spring") value.fail("is not an ease");
    ease = value.text() == "linear" ? Ease::linear : Ease::spring;
}

}  // namespace ashfall
