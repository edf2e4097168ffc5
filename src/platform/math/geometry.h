#pragma once

#include <limits>

#include "platform/math/vector.h"

namespace ashfall {

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. It starts empty and grows around what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool is_empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return is_empty() ? Vec3() : max - min; }
    bool contains(Vec3 point) const { return glm::clamp(point, min, max) == point && !is_empty(); }

    void include(Vec3 point) { include(Bounds{point, point}); }
    void include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one once it has been moved, turned and scaled.
    Bounds transformed(const Mat4& matrix) const {
        if (is_empty()) return {};
        const Vec3 half = size() * 0.5f;
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        const Vec3 middle = transform_point(matrix, center());
        return {middle - reach, middle + reach};
    }
};

}  // namespace ashfall
