/*
 * Builds the basic solids and sheets of a model as points and faces. The lathe, the extrusion and
 * the tube lay out rings with equal numbers of points and leave it to bridge to join them, while
 * the box, the plane and the strip write their faces themselves. Round cross-sections come from
 * round_outline, which spans half a unit to either side, so its callers scale it by twice the
 * radius. Paths and profiles are read in order, and what varies along a path is spread evenly over
 * its points, not over its length.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/render/model/shape.h"

namespace ashfall {
namespace {

/// Adds a face of a convex solid around the origin, whichever way round its corners are given.
void add_outward(Shape& shape, std::vector<int> corners) {
    Shape::Face face{std::move(corners)};
    // On a convex solid around the origin the centre of a face also points outwards, so a normal
    // against it means that the corners run the wrong way round. This does not hold for a solid
    // that lies off the origin.
    if (dot(shape.area_normal(face), shape.centre(face)) < 0) std::ranges::reverse(face.points);
    shape.faces.push_back(std::move(face));
}

/// The bits of `corner` say on which side of each axis it lies.
Vec3 corner_signs(int corner) {
    // Corner 5 has bits 1 and 4 set and gives 1, -1, 1.
    return {(corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1};
}

/// The outline moved inwards by `amount`.
std::vector<Vec2> inset(std::span<const Vec2> outline, float amount) {
    const std::size_t count = outline.size();
    // Only the sign of this sum matters: it tells which way round the outline runs, and so on
    // which side of an edge the inside lies.
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        area += outline[i].x * outline[(i + 1) % count].y - outline[i].y * outline[(i + 1) % count].x;
    }
    const auto inward = [&](std::size_t edge) {
        const Vec2 along = outline[(edge + 1) % count] - outline[edge % count];
        // The lower bound on the length turns an edge between two equal points into a zero
        // direction instead of a division by zero.
        return Vec2(-along.y, along.x) * std::copysign(1.0f, area) / std::max(length(along), 1e-6f);
    };
    std::vector<Vec2> moved;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = inward(i + count - 1);
        const Vec2 after = inward(i);
        // Dividing by 1 plus the dot product keeps both edges at the full distance: at a right
        // angle the dot is 0 and the corner moves by the amount along both normals. At a dot of
        // -0.9 it would move about 4.5 times the amount; the limit holds it to about 1.1.
        constexpr float sharpest_mitre = 0.4f;
        moved.push_back(outline[i] +
                        (before + after) * amount / std::max(1 + dot(before, after), sharpest_mitre));
    }
    return moved;
}

/// The direction of a path at one of its points, halfway between those of the two legs.
Vec3 heading(std::span<const Vec3> path, std::size_t i) {
    const Vec3 before = i > 0 ? normalized(path[i] - path[i - 1]) : Vec3(0);
    const Vec3 after = i + 1 < path.size() ? normalized(path[i + 1] - path[i]) : Vec3(0);
    return normalized(before + after);
}

// Runs from 0 at the first point to 1 at the last, so count must be at least 2.
float share(std::size_t i, std::size_t count) {
    return static_cast<float>(i) / static_cast<float>(count - 1);
}

}  // namespace

std::vector<Vec2> round_outline(int sides, float squareness) {
    std::vector<Vec2> outline;
    Vec2 reach(0);
    for (int side = 0; side < sides; ++side) {
        // Starting half a step round puts flat sides, not corners, towards the axes: four sides
        // give corners at 45, 135, 225 and 315 degrees, which scale to a unit square.
        const float angle =
            std::numbers::pi_v<float> * static_cast<float>(2 * side + 1) / static_cast<float>(sides);
        const Vec2 round(std::sin(angle), -std::cos(angle));
        // A smaller exponent pushes both coordinates towards 1 and so into the corners. At
        // squareness 1 it is 0.1, which lifts 0.383 to about 0.91. The power is taken of the
        // absolute value, as a negative base has no real result, and the sign is put back.
        outline.push_back(sign(round) * pow(abs(round), Vec2(1 - 0.9f * squareness)));
        reach = max(reach, abs(outline.back()));
    }
    // Each axis is scaled on its own, so the farthest point lies at exactly 0.5 whatever the
    // number of sides.
    for (Vec2& point : outline) point *= 0.5f / reach;
    return outline;
}

Shape box_shape(Vec3 size, float bevel) {
    const Vec3 half = abs(size) * 0.5f;
    // Staying below half the shortest side leaves each flat side some width, so that points from
    // opposite corners cannot meet or cross.
    bevel = std::min(bevel, 0.95f * std::min({half.x, half.y, half.z}));
    // A bevelled corner splits into three points, one on each of the sides that meet there.
    const int splits = bevel > 0 ? 3 : 1;
    // The remainder lets callers pass axis + 1 or axis + 2 without wrapping them, and leads all
    // axes to the one point of an unbevelled corner.
    const auto point = [&](int corner, int axis) { return corner * splits + axis % splits; };

    Shape shape;
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < splits; ++axis) {
            // Pulled in by the bevel on all axes but its own: a half size of 1 1 1 with a bevel of
            // 0.2 gives 1 0.8 0.8, then 0.8 1 0.8, then 0.8 0.8 1.
            Vec3 reach = half - std::max(bevel, 0.0f);
            reach[axis] = half[axis];
            shape.points.push_back({reach * corner_signs(corner)});
        }
        if (bevel > 0) add_outward(shape, {point(corner, 0), point(corner, 1), point(corner, 2)});
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Corners are numbered by bits, so adding one of these steps to the other end of the box
        // along that axis. For axis 1 they are 2, 4 and 1.
        const int along = 1 << axis;
        const int u = 1 << (axis + 1) % 3;
        const int v = 1 << (axis + 2) % 3;
        for (const int side : {0, along}) {
            add_outward(shape, {point(side, axis), point(side + u, axis), point(side + u + v, axis),
                                point(side + v, axis)});
        }
        if (bevel <= 0) continue;
        // The four edges that run along this axis start at the corners without its bit. Each is
        // closed by a strip between the two sides that meet there.
        for (const int edge : {0, u, v, u + v}) {
            add_outward(shape, {point(edge, axis + 1), point(edge, axis + 2), point(edge + along, axis + 2),
                                point(edge + along, axis + 1)});
        }
    }
    return shape;
}

Shape lathe_shape(std::span<const Vec2> profile, int sides) {
    const std::vector<Vec2> outline = round_outline(sides);
    std::vector<Ring> rings;
    for (const Vec2& step : profile) {
        Ring& ring = rings.emplace_back();
        // A step gives a radius in x and a height in y. The outline's second coordinate becomes z,
        // so the solid stands upright.
        for (const Vec2& point : outline)
            ring.emplace_back(2 * step.x * point.x, step.y, 2 * step.x * point.y);
    }
    return bridge(rings);
}

Shape extruded_shape(std::span<const Vec2> outline, float depth, float bevel) {
    std::vector<Ring> rings;
    const auto add_ring = [&](std::span<const Vec2> points, float z) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : points) ring.emplace_back(point, z);
    };
    const float half = depth / 2;
    // The bevel eats into the depth from both ends, and the limit keeps the two middle rings
    // apart. A depth of 1 with a bevel of 0.1 puts rings at -0.5, -0.4, 0.4 and 0.5, the outer two
    // inset.
    bevel = std::min(bevel, 0.95f * half);
    if (bevel > 0) add_ring(inset(outline, bevel), -half);
    add_ring(outline, bevel - half);
    add_ring(outline, half - bevel);
    if (bevel > 0) add_ring(inset(outline, bevel), half);
    return bridge(rings);
}

Shape tube_shape(std::span<const Vec3> path, float first_radius, float last_radius, int sides) {
    const std::vector<Vec2> outline = round_outline(sides);
    std::vector<Ring> rings;
    // A path that starts almost upright takes z as its first up direction, because the cross
    // product with a nearly parallel one would be close to zero.
    Vec3 up = std::abs(heading(path, 0).y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Each ring takes its bearings from the one before, so that the tube never twists.
        const Vec3 forward = heading(path, i);
        const Vec3 right = normalized(cross(up, forward));
        up = cross(forward, right);
        const float width = 2 * std::lerp(first_radius, last_radius, share(i, path.size()));
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : outline) ring.push_back(path[i] + (right * point.x + up * point.y) * width);
    }
    return bridge(rings);
}

Shape plane_shape(Vec2 size, int columns, int rows) {
    Shape shape;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 place = (Vec2(column, row) / Vec2(columns, rows) - 0.5f) * abs(size);
            const int here = static_cast<int>(shape.points.size());
            shape.points.push_back({{place.x, 0, place.y}});
            // A face names points of the next row before they are added; they exist once the loops
            // end. With two columns the first face is 0, 3, 4, 1, which runs counterclockwise seen
            // from above.
            if (row < rows && column < columns)
                shape.faces.push_back({{here, here + columns + 1, here + columns + 2, here + 1}});
        }
    }
    return shape;
}

Shape strip_shape(std::span<const Vec3> path, float first_width, float last_width) {
    Shape shape;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float width = std::lerp(first_width, last_width, share(i, path.size()));
        // Crossing with the vertical keeps the strip level from side to side, however the path
        // climbs.
        const Vec3 right = normalized(cross(Vec3(0, 1, 0), heading(path, i))) * (width / 2);
        const int here = static_cast<int>(shape.points.size());
        shape.points.push_back({path[i] - right});
        shape.points.push_back({path[i] + right});
        // Joins the last two points to the two before them: left, new left, new right, right.
        if (i > 0) shape.add_outline({here - 2, here, here + 1, here - 1}, 0, false);
    }
    return shape;
}

}  // namespace ashfall
