#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace ashfall {

/// A smooth line through points, travelled at an even pace. The Bezier handles follow from the
/// neighbouring points.
class BezierPath {
public:
    struct Point {
        Vec3 position;
        Quat rotation;
    };

    BezierPath() = default;
    BezierPath(std::vector<Point> points, bool is_closed);

    const std::vector<Point>& points() const { return points_; }
    /// The pose at a share of the whole length; its rotation is blended from the points' own.
    Point at(float share) const;
    Vec3 direction_at(float share) const;

private:
    const Point& point(int index) const;
    int segment_count() const;
    /// `place` counts segments: 1.5 is the middle of the second.
    Point at_place(float place) const;

    std::vector<Point> points_;
    bool is_closed_ = false;
    std::vector<float> lengths_;  // From the start to evenly spaced places.
};

}  // namespace ashfall
