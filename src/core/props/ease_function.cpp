/*
 * Maps the easing kinds to their names in data and to the curves that compute them. The enum's
 * value is the index into `kinds`, so a new kind needs its entry at the same place in both.
 */
#include "core/props/ease_function.h"

#include <array>

#include "platform/animation/easing.h"

namespace ashfall {
namespace {

struct Kind {
    std::string_view name;
    Ease curve;
};

/// In the order of tipoEase.
constexpr std::array<Kind, 13> kinds{{
    {"linear", Ease::linear},
    {"easeInBack", Ease::in_back},
    {"easeOutBack", Ease::out_back},
    {"spring", Ease::spring},
    {"easeInCubic", Ease::in_cubic},
    {"easeOutCubic", Ease::out_cubic},
    {"easeInBounce", Ease::in_bounce},
    {"easeOutBounce", Ease::out_bounce},
    {"easeOutElastic", Ease::out_elastic},
    {"easeOutSine", Ease::out_sine},
    {"easeInOutBack", Ease::in_out_back},
    {"custom", Ease::linear},
    {"customValues", Ease::linear},
}};

}  // namespace

void read_value(const Value& value, tipoEase& ease) {
    std::vector<std::pair<std::string_view, tipoEase>> words;
    // The size before each insertion is the index of the entry: "linear" gets 0, "easeInBack" 1.
    for (const Kind& kind : kinds) words.emplace_back(kind.name, static_cast<tipoEase>(words.size()));
    ease = value.choice(words);
}

float EaseFunction::EaseValue(tipoEase mytipo, float t, const Curve& customEase) {
    const bool is_custom = mytipo == tipoEase::custom || mytipo == tipoEase::customValues;
    // Only x of the curve is read. An empty curve falls through to the table, where both custom
    // kinds are linear.
    if (is_custom && !customEase.is_empty()) return customEase.at(t).x;
    return eased_unclamped(kinds.at(static_cast<std::size_t>(mytipo)).curve, t);
}

}  // namespace ashfall
