#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"

namespace ashfall {

/// The bare geometry of one primitive of a model, before it is placed and painted. Faces are
/// convex, and the cross product of two successive edges points out of the solid.
struct Shape {
    struct Point {
        Vec3 position;
        int ring = 0;  ///< Which ring of a loft it belongs to.
    };
    struct Face {
        std::vector<int> points;
        int ring = 0;      ///< The ring at which its band starts.
        bool cap = false;  ///< Closes an end, so it stays flat on a smooth shape.
    };

    Bounds bounds() const;
    Vec3 centre(const Face& face) const;
    /// The face's normal, as long as twice its area.
    Vec3 area_normal(const Face& face) const;

    void transform(const Mat4& matrix);
    /// Adds a flat outline, split into triangles when it is not convex.
    void add_outline(std::vector<int> outline, int ring, bool cap);

    std::vector<Point> points;
    std::vector<Face> faces;
};

using Ring = std::vector<Vec3>;

/// A closed solid through rings of equally many points. A ring may shrink to a tip.
Shape bridge(std::span<const Ring> rings);

/// A round outline that touches the sides of the square from -0.5 to 0.5 and has a flat side at
/// its bottom. `squareness` runs from an ellipse (0) to a rectangle (1).
std::vector<Vec2> round_outline(int sides, float squareness = 0);

/// A box around the origin, its edges cut off by `bevel`.
Shape box_shape(Vec3 size, float bevel);
/// A profile of (radius, height) points turned about the y axis.
Shape lathe_shape(std::span<const Vec2> profile, int sides);
/// An outline in the xy plane, given a depth along z.
Shape extruded_shape(std::span<const Vec2> outline, float depth, float bevel);
Shape tube_shape(std::span<const Vec3> path, float first_radius, float last_radius, int sides);
/// A rectangle in the xz plane that faces up, in a grid of cells.
Shape plane_shape(Vec2 size, int columns, int rows);
/// A flat band that faces up, along a path.
Shape strip_shape(std::span<const Vec3> path, float first_width, float last_width);
/// Flat capitals and digits in the xy plane, centred, to be read from +z. `weight` is the stroke's
/// share of the height.
Shape lettering_shape(std::string_view text, float height, float weight);

}  // namespace ashfall
