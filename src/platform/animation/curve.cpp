/*
 * Keeps keys sorted by time and interpolates between the two around a given moment. Smooth curves
 * take a tangent at each key from the slopes beside it, linear ones skip that. Keys should all be
 * added before close_loop, which is meant to run once: it measures the cycle from the first and
 * last key, and its own copies would widen that span.
 */
#include "platform/animation/curve.h"

#include <algorithm>

namespace ashfall {
namespace {

constexpr float same_moment = 1e-4f;

}  // namespace

void Curve::add_key(float time, Vec3 value) {
    // A key at practically the same time is replaced, so the last one added wins and no span is
    // ever close to zero.
    std::erase_if(keys_, [time](const Key& key) { return std::abs(key.time - time) < same_moment; });
    const auto later =
        std::find_if(keys_.begin(), keys_.end(), [time](const Key& key) { return key.time > time; });
    keys_.insert(later, {time, value});
}

void Curve::close_loop(float length) {
    if (keys_.size() < 2) return;
    const bool ends_on_key = keys_.back().time - keys_.front().time > length - same_moment;
    // A cycle with a key at each end may end elsewhere than it began, as a spin does.
    const Vec3 gain = ends_on_key ? keys_.back().value - keys_.front().value : Vec3();
    // Walks a copy, since add_key changes keys_. A spin from 0 at time 0 to 360 at time 1 has a
    // gain of 360, so its copies continue with -360 at -1 and 720 at 2.
    for (const Key& key : std::vector(keys_)) {
        add_key(key.time - length, key.value - gain);
        add_key(key.time + length, key.value + gain);
    }
}

Vec3 Curve::slope_after(std::size_t key) const {
    return (keys_[key + 1].value - keys_[key].value) / (keys_[key + 1].time - keys_[key].time);
}

// The harmonic mean of the slopes on both sides, and level at a peak.
Vec3 Curve::tangent(std::size_t key) const {
    if (key == 0 || key + 1 == keys_.size()) return {};
    const Vec3 before = slope_after(key - 1);
    const Vec3 after = slope_after(key);
    Vec3 result;
    for (int i = 0; i < 3; ++i) {
        // Slopes of 1 and 3 give 1.5. The test for equal signs also keeps the divisor away from
        // zero.
        if (before[i] * after[i] > 0) result[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return result;
}

// Needs at least one key, which Track::at checks first.
Vec3 Curve::at(float time) const {
    const auto later =
        std::find_if(keys_.begin(), keys_.end(), [time](const Key& key) { return key.time > time; });
    if (later == keys_.begin()) return keys_.front().value;
    if (later == keys_.end()) return keys_.back().value;

    const auto key = static_cast<std::size_t>(later - keys_.begin()) - 1;
    const float span = later->time - keys_[key].time;
    const float t = (time - keys_[key].time) / span;
    if (is_linear_) return glm::mix(keys_[key].value, later->value, t);
    // A cubic Hermite curve: the blend alone would be level at both keys, and the second term
    // gives it their tangents. That term is zero at t = 0 and t = 1, so the keys themselves are
    // met exactly.
    return glm::mix(keys_[key].value, later->value, t * t * (3 - 2 * t)) +
           (tangent(key) * (1 - t) - tangent(key + 1) * t) * (span * t * (1 - t));
}

void read_value(const Value& value, Curve& curve) {
    const auto keys = value.as<std::vector<Vec2>>();
    for (const Vec2& key : keys) curve.add_key(key.x, Vec3(key.y));
    if (keys.size() == 2) curve.make_linear();
}

}  // namespace ashfall
