#pragma once

#include "platform/math/vector.h"

namespace ashfall {

class Value;

/// A rectangle in the plane of an object, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    /// Of this size, with the pivot (0 to 1 on each axis) at the origin.
    static Rect around(Vec2 size, Vec2 pivot = Vec2(0.5f)) { return {-size * pivot, size * (1.0f - pivot)}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool is_empty() const { return min.x >= max.x || min.y >= max.y; }
    bool contains(Vec2 point) const { return !is_empty() && glm::clamp(point, min, max) == point; }

    /// The point at these shares of its width and height, and the other way round.
    Vec2 at(Vec2 shares) const { return min + size() * shares; }
    Vec2 shares_of(Vec2 point) const { return (point - min) / size(); }

    Rect moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Rect overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect united(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// A point of a rectangle, as shares of its sides. In data: center, left, top_right and so on, or "x,y".
struct Pivot {
    Vec2 shares{0.5f};
};

void read_value(const Value& value, Pivot& pivot);

}  // namespace ashfall
