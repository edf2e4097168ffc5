#pragma once

#include <algorithm>
#include <array>

#include "platform/math/geometry.h"

namespace ashfall {

/// What a camera sees at one moment.
struct View {
    View(const Mat4& world_to_clip, Vec3 position, Quat rotation);

    /// False only for a box that is surely out of sight.
    bool sees(const Bounds& box) const;
    bool sees(Vec3 centre, float radius) const {
        const Vec4 inside = side_planes * Vec4(centre, 1);
        return std::min(std::min(inside.x, inside.y), std::min(inside.z, inside.w)) > -radius;
    }
    float depth_of(Vec3 point) const { return dot(point - position, forward); }
    /// How long a thing at this point is when it covers one pixel.
    float pixel_size_at(Vec3 point) const { return pixel_size * (orthographic ? 1 : depth_of(point)); }

    Mat4 world_to_clip;
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    bool orthographic = false;
    float pixel_size = 1;  ///< In perspective, at a depth of 1.
    Vec2 pixels;           ///< The size of the viewport.
    std::array<Vec4, 6> planes;
    Mat4 side_planes;  ///< Gives a point's distances from the four sides.
};

}  // namespace ashfall
