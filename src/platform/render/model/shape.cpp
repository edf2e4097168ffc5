/*
 * Builds closed solids from rings of points and keeps the faces of a shape convex and facing
 * outwards. A face is a list of indices into the shared `points`, and the order of its corners
 * alone decides which way it faces, so code that mirrors or reverses a shape must also reverse its
 * faces. `bridge` lays the points ring after ring, joins neighbouring rings by bands, closes both
 * ends through `add_outline` and finally settles the direction of the whole.
 */
#include "platform/render/model/shape.h"

#include <algorithm>
#include <numeric>

namespace ashfall {
namespace {

constexpr float same_point = 1e-6f;

/// How sharply the outline turns at b; negative at a dent.
float turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return dot(cross(b - a, c - b), normal);
}

// Expects a, b, c to run counter-clockwise about `normal`. A point on an edge counts as inside.
bool is_inside(Vec3 point, Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return turn(a, b, point, normal) >= 0 && turn(b, c, point, normal) >= 0 && turn(c, a, point, normal) >= 0;
}

/// Drops corners that coincide with the one before, as they do at a tip.
std::vector<int> without_doubles(const Shape& shape, const std::vector<int>& corners) {
    // Each corner is compared with its successor, round the end, so the last of a run of equal
    // corners stays. A quad whose upper corners meet at a tip comes out as a triangle.
    std::vector<int> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const int next = corners[(i + 1) % corners.size()];
        if (distance(shape.points[corners[i]].position, shape.points[next].position) > same_point)
            kept.push_back(corners[i]);
    }
    return kept;
}

void turn_inside_out(Shape& shape) {
    for (Shape::Face& face : shape.faces) std::ranges::reverse(face.points);
}

}  // namespace

Bounds Shape::bounds() const {
    Bounds box;
    for (const Point& point : points) box.include(point.position);
    return box;
}

Vec3 Shape::centre(const Face& face) const {
    Vec3 sum(0);
    for (const int index : face.points) sum += points[index].position;
    return sum / static_cast<float>(face.points.size());
}

// Adds up a fan of triangles from the first corner. Parts that lie outside a dent cancel out, so
// it also holds for outlines that are not convex. A unit square gives length 2.
Vec3 Shape::area_normal(const Face& face) const {
    Vec3 sum(0);
    const Vec3 origin = points[face.points.front()].position;
    for (std::size_t i = 2; i < face.points.size(); ++i) {
        sum += cross(points[face.points[i - 1]].position - origin, points[face.points[i]].position - origin);
    }
    return sum;
}

void Shape::transform(const Mat4& matrix) {
    for (Point& point : points) point.position = Vec3(matrix * Vec4(point.position, 1));
    // A mirroring matrix, such as a scale of (-1, 1, 1), would leave the faces pointing inwards.
    if (determinant(matrix) < 0) turn_inside_out(*this);
}

void Shape::add_outline(std::vector<int> outline, int ring, bool cap) {
    outline = without_doubles(*this, outline);
    if (outline.size() < 3) return;
    const Vec3 normal = area_normal({outline});
    const auto at = [&](std::size_t i) { return points[outline[i % outline.size()]].position; };
    // The turn at corner i + 1, which is the tip of the ear that starts at i.
    const auto bend = [&](std::size_t i) { return turn(at(i), at(i + 1), at(i + 2), normal); };
    const auto is_convex = [&] {
        // Both this and `bend` grow with the square of the area, so the tolerance for nearly
        // straight corners is the same for small and large outlines.
        const float straight = -1e-5f * dot(normal, normal);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            if (bend(i) < straight) return false;
        }
        return true;
    };
    const auto is_ear = [&](std::size_t i) {
        for (std::size_t other = i + 3; other < i + outline.size(); ++other) {
            if (is_inside(at(other), at(i), at(i + 1), at(i + 2), normal)) return false;
        }
        return bend(i) > 0;
    };
    while (outline.size() > 3 && !is_convex()) {
        const std::size_t count = outline.size();
        // The last corner is taken without a test, so every round removes one and the loop ends
        // even if no ear was found.
        std::size_t ear = 0;
        while (ear + 1 < count && !is_ear(ear)) ++ear;
        faces.push_back({{outline[ear], outline[(ear + 1) % count], outline[(ear + 2) % count]}, ring, cap});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((ear + 1) % count));
    }
    faces.push_back({std::move(outline), ring, cap});
}

Shape bridge(std::span<const Ring> rings) {
    Shape shape;
    const int count = static_cast<int>(rings.size());
    const int sides = static_cast<int>(rings.front().size());
    for (int ring = 0; ring < count; ++ring) {
        for (const Vec3& position : rings[ring]) shape.points.push_back({position, ring});
    }
    for (int ring = 0; ring + 1 < count; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int here = ring * sides + side;
            const int next = ring * sides + (side + 1) % sides;
            std::vector<int> corners = without_doubles(shape, {here, next, next + sides, here + sides});
            if (corners.size() >= 3) shape.faces.push_back({std::move(corners), ring});
        }
    }
    std::vector<int> cap(sides);
    // Counts down, so that the first cap faces the opposite way from the last one, as a closed
    // solid needs.
    std::iota(cap.rbegin(), cap.rend(), 0);
    shape.add_outline(cap, 0, true);
    std::iota(cap.begin(), cap.end(), (count - 1) * sides);
    shape.add_outline(cap, count - 1, true);

    // Rings may be given in either order and direction; the sign of the volume tells which.
    const Vec3 middle = shape.bounds().center();
    // Comes to six times the signed volume for flat faces: in a unit cube, six faces each add a
    // distance of 0.5 times a doubled area of 2.
    float volume = 0;
    for (const Shape::Face& face : shape.faces)
        volume += dot(shape.centre(face) - middle, shape.area_normal(face));
    if (volume < 0) turn_inside_out(shape);
    return shape;
}

}  // namespace ashfall
