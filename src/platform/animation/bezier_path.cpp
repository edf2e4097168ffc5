/*
 * Builds a smooth cubic curve through points and finds poses by share of its length. The
 * constructor walks the curve and stores the distance travelled at evenly spaced places. at
 * searches that table to turn a distance into a place, which at_place turns into a pose.
 */
#include "platform/animation/bezier_path.h"

#include <algorithm>

namespace ashfall {
namespace {

constexpr int samples_per_segment = 32;

}  // namespace

BezierPath::BezierPath(std::vector<Point> points, bool is_closed)
    : points_(std::move(points)), is_closed_(is_closed) {
    // The table stays empty here, and at answers for such paths before it reads it.
    if (points_.size() < 2) return;
    Vec3 previous = points_.front().position;
    float travelled = 0;
    for (int sample = 0; sample <= segment_count() * samples_per_segment; ++sample) {
        const Vec3 position = at_place(static_cast<float>(sample) / samples_per_segment).position;
        lengths_.push_back(travelled += distance(previous, position));
        previous = position;
    }
}

int BezierPath::segment_count() const {
    // A closed path has one more segment, from the last point back to the first.
    return static_cast<int>(points_.size()) - (is_closed_ ? 0 : 1);
}

const BezierPath::Point& BezierPath::point(int index) const {
    const auto count = static_cast<int>(points_.size());
    // Neighbours past the ends are asked for too: with four points, index -1 is point 3 on a
    // closed path and point 0 on an open one.
    return points_[is_closed_ ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

BezierPath::Point BezierPath::at_place(float place) const {
    // The very end belongs to the last segment with t = 1, not to a segment beyond it.
    const int segment = std::min(static_cast<int>(place), segment_count() - 1);
    const float t = place - static_cast<float>(segment);
    const Vec3 start = point(segment).position;
    const Vec3 end = point(segment + 1).position;
    const float handle_length = distance(start, end) / 3;
    // Both segments at a point take their handle's direction from the same two neighbours, so the
    // line has no kink there.
    const Vec3 leaving = start + normalized(end - point(segment - 1).position) * handle_length;
    const Vec3 arriving = end - normalized(point(segment + 2).position - start) * handle_length;

    const float u = 1 - t;
    return {start * (u * u * u) + leaving * (3 * u * u * t) + arriving * (3 * u * t * t) + end * (t * t * t),
            blend(point(segment).rotation, point(segment + 1).rotation, t)};
}

BezierPath::Point BezierPath::at(float share) const {
    if (points_.size() < 2) return points_.empty() ? Point() : points_.front();
    // All points coincide, so there is no distance to divide.
    if (lengths_.back() <= 0) return at_place(clamp01(share) * static_cast<float>(segment_count()));

    const float wanted = clamp01(share) * lengths_.back();
    // The narrowed range ensures an entry before the one found. For lengths 0, 1, 3 and a wanted
    // 2.5 it finds 3, and the sample is 2 - 0.5 / 2 = 1.75.
    const auto after = std::lower_bound(lengths_.begin() + 1, lengths_.end() - 1, wanted);
    const float span = *after - *(after - 1);
    const float sample =
        static_cast<float>(after - lengths_.begin()) - (span > 0 ? (*after - wanted) / span : 0);
    return at_place(sample / samples_per_segment);
}

Vec3 BezierPath::direction_at(float share) const {
    constexpr float reach = 0.002f;
    // at clamps its share, so at either end the direction comes from one side only.
    return normalized(at(share + reach).position - at(share - reach).position);
}

}  // namespace ashfall
