/*
 * Turns the attributes, points and child lines of a model's line into a `Shape`. `find_shape_kind`
 * looks up the keyword in a table that pairs it with its allowed keys and a reader, and
 * `read_shape` calls that reader and then applies the changes common to all kinds: taper and
 * shear, omitted sides and roughness. Most readers build the shape in a fixed pose and turn it to
 * the line's axis afterwards. The result depends only on the line, the kind, the level of detail
 * and the seed, so a shape can be read a second time for its solid.
 */
#include "platform/render/model/shape_reader.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/base/text.h"
#include "platform/math/random.h"

namespace ashfall {
namespace {

// Both limits are allowed values. The usual count is checked like a written one.
int read_count(const Node& line, std::string_view key, int usual, int least) {
    constexpr int most = 256;
    const int count = line.get(key, usual);
    if (count < least || count > most) line.fail(format("{}= runs from {} to {}", key, least, most));
    return count;
}

int read_sides(const Node& line, int usual = 8) {
    return read_count(line, "sides", usual, 3);
}

template <class Point>
std::vector<Point> read_points(const Node& line, std::size_t least) {
    if (line.arguments.size() < least) line.fail(format("needs at least {} points", least));
    std::vector<Point> points;
    for (std::size_t i = 0; i < line.arguments.size(); ++i) points.push_back(line.argument(i).as<Point>());
    return points;
}

/// Takes (across, across, along) to the model's axes. Across x the plane reads as a side view
/// (z, y), across y as a plan (x, z) and across z as a front view (x, y).
Mat3 axes_of(const Node& line) {
    const auto given = line.find("axis");
    // Without `axis`, an extrusion runs along z and everything else along y. The cases for y and z
    // differ by a swap of two columns, so one of them is a mirror image. `Shape::transform`
    // reverses the faces where that happens, and `bridge` finds the direction of a loft by itself.
    switch (given ? read_axis(*given) : line.keyword == "extrude" ? 2 : 1) {
        case 0: return {axis::forward, axis::up, axis::right};
        case 1: return {axis::right, axis::forward, axis::up};
        default: return {axis::right, axis::up, axis::forward};
    }
}

// Takes the shape by value, so that calls can be nested around a freshly built one.
Shape transformed(Shape shape, const Mat4& matrix) {
    shape.transform(matrix);
    return shape;
}

/// Lays a shape that was turned about y along the line's axis.
Shape laid_along_axis(Shape upright, const Node& line) {
    // The right-hand matrix moves the height from y to the third place, where `axes_of` expects
    // the direction along the axis. For the y axis the two swaps cancel out.
    return transformed(std::move(upright), axes_of(line) * Mat3(axis::right, axis::forward, axis::up));
}

// With `from` and `to` the box is built around the origin and moved to their middle: (0, 0, 0) to
// (2, 1, 1) gives a size of (2, 1, 1) around (1, 0.5, 0.5). `from` takes precedence over `size`.
Shape read_box(const Node& line, float bevel) {
    if (!line.find("from")) return box_shape(line.require("size").as<Vec3>(), bevel);
    const auto from = line.require("from").as<Vec3>();
    const auto to = line.require("to").as<Vec3>();
    return transformed(box_shape(to - from, bevel), compose((from + to) / 2.0f, {}, Vec3(1)));
}

// Also reads cones, which differ only in that `end` is 0 unless given. With `from` and `to`, their
// distance replaces `height` and their direction replaces `axis`.
Shape read_cylinder(const Node& line, float bevel) {
    const auto radius = line.require("radius").as<float>();
    const float end = line.get("end", line.keyword == "cone" ? 0 : radius);
    const bool has_ends = line.find("from").has_value();
    const Vec3 from = line.get("from", Vec3());
    const Vec3 to = has_ends ? line.require("to").as<Vec3>() : Vec3();
    const float half = (has_ends ? distance(from, to) : line.require("height").as<float>()) / 2;

    std::vector<Vec2> profile{{radius, -half}, {end, half}};
    // The bevel adds a point at either end. Radius 1, height 2 and bevel 0.1 give (0.9, -1), (1,
    // -0.9), (1, 0.9) and (0.9, 1). At a pointed end the radius is held at 0 instead of going
    // negative.
    if (bevel > 0)
        profile = {{radius - bevel, -half},
                   {radius, bevel - half},
                   {end, half - bevel},
                   {std::max(end - bevel, 0.0f), half}};
    Shape shape = lathe_shape(profile, read_sides(line));
    if (!has_ends) return laid_along_axis(std::move(shape), line);
    // The turn by 90 degrees tips the profile's height from y to z, which the look rotation then
    // points at `to`. So `radius` belongs to `from` and `end` to `to`.
    return transformed(std::move(shape), compose((from + to) / 2.0f,
                                                 look_rotation(to - from) * from_euler({90, 0, 0}), Vec3(1)));
}

// Builds a ball of diameter 1 and stretches it last, so `size` is measured along the model's x, y
// and z whichever way the poles lie.
Shape read_sphere(const Node& line, float /*bevel*/) {
    const Vec3 size =
        line.find("radius") ? Vec3(2 * line.require("radius").as<float>()) : line.require("size").as<Vec3>();
    const int sides = read_sides(line);
    // Eight sides give five bands by default. Two bands are the least that leave a ring between
    // the poles.
    const int bands = read_count(line, "rings", sides / 2 + 1, 2);
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = radians(180.0f * static_cast<float>(band) / static_cast<float>(bands));
        // The poles are set to exactly 0, because the sine of 180 degrees is not quite zero in
        // floating point.
        profile.emplace_back(band % bands == 0 ? 0 : std::sin(angle) / 2, -std::cos(angle) / 2);
    }
    return transformed(laid_along_axis(lathe_shape(profile, sides), line), compose({}, {}, size));
}

Shape read_lathe(const Node& line, float /*bevel*/) {
    return laid_along_axis(lathe_shape(read_points<Vec2>(line, 2), read_sides(line)), line);
}

Shape read_extrusion(const Node& line, float bevel) {
    return transformed(extruded_shape(read_points<Vec2>(line, 3), line.require("depth").as<float>(), bevel),
                       axes_of(line));
}

// `size` and `square` carry over from one ring to the next, while `at` and `turn` start afresh. A
// ring's argument is its distance along the axis, added to `at`. Children other than rings are
// passed over here and handled by the painter.
Shape read_loft(const Node& line, float /*bevel*/) {
    const Mat3 axes = axes_of(line);
    float squareness = line.get("square", 0.0f);
    Vec2 size(1);
    std::vector<Ring> rings;
    for (const Node& step : line.children) {
        if (step.keyword != "ring") continue;
        step.allow_only({"at", "size", "square", "turn", "bone", "share", "color", "shade"});
        size = step.get("size", size);
        squareness = step.get("square", squareness);
        const Vec3 centre = step.get("at", Vec3()) +
                            (step.arguments.empty() ? Vec3() : axes[2] * step.argument(0).as<float>());
        const Quat turn = from_euler(step.get("turn", Vec3()));
        Ring& ring = rings.emplace_back();
        // The outline's number of points depends on the loft's line and not on the ring, which
        // gives `bridge` the equal rings it needs.
        for (const Vec2& point : line.arguments.empty() ? round_outline(read_sides(line), squareness)
                                                        : read_points<Vec2>(line, 3)) {
            // The outline is scaled in its own plane, then laid across the axis, and only then
            // turned about the ring's centre.
            ring.push_back(centre + turn * (axes * Vec3(point * size, 0)));
        }
    }
    if (rings.size() < 2) line.fail("needs at least two rings");
    return bridge(rings);
}

Shape read_tube(const Node& line, float /*bevel*/) {
    const auto radius = line.require("radius").as<float>();
    return tube_shape(read_points<Vec3>(line, 2), radius, line.get("end", radius), read_sides(line, 4));
}

Shape read_plane(const Node& line, float /*bevel*/) {
    // Unlike the counts of sides and rings, cells out of range are quietly brought back to 1 to
    // 256.
    const glm::ivec2 cells = clamp(glm::ivec2(line.get("cells", Vec2(1))), 1, 256);
    if (!line.find("from"))
        return laid_along_axis(plane_shape(line.require("size").as<Vec2>(), cells.x, cells.y), line);
    // These corners are (x, z) in the plane as it lies flat, before it is turned to the axis.
    const auto from = line.require("from").as<Vec2>();
    const auto to = line.require("to").as<Vec2>();
    const Vec2 middle = (from + to) / 2.0f;
    return laid_along_axis(
        transformed(plane_shape(to - from, cells.x, cells.y), compose({middle.x, 0, middle.y}, {}, Vec3(1))),
        line);
}

Shape read_disc(const Node& line, float /*bevel*/) {
    const Vec2 size =
        line.find("radius") ? Vec2(2 * line.require("radius").as<float>()) : line.require("size").as<Vec2>();
    const int sides = read_sides(line);
    // Point 0 is the centre, on ring 0, and the rim follows as points 1 to `sides`, on ring 1. The
    // painter relies on these rings to fade a disc outwards.
    Shape shape{.points = {{}}};
    for (const Vec2& point : round_outline(sides)) {
        const int here = static_cast<int>(shape.points.size());
        shape.points.push_back({{point.x * size.x, 0, point.y * size.y}, 1});
        // The modulo closes the circle: with 8 sides, point 3 is joined to 4 and point 8 to 1.
        shape.faces.push_back({{0, here % sides + 1, here}});
    }
    return laid_along_axis(std::move(shape), line);
}

Shape read_strip(const Node& line, float /*bevel*/) {
    const auto width = line.require("width").as<float>();
    return strip_shape(read_points<Vec3>(line, 2), width, line.get("end", width));
}

// With `facing` there is one side, reversed if it looks the wrong way. Without it, a second
// outline in reverse order makes the polygon visible from both sides. Both are caps, so smoothing
// does not mix their opposite normals.
Shape read_polygon(const Node& line, float /*bevel*/) {
    Shape shape;
    for (const Vec3& point : read_points<Vec3>(line, 3)) shape.points.push_back({point});
    std::vector<int> outline(shape.points.size());
    std::iota(outline.begin(), outline.end(), 0);
    const auto facing = line.find("facing");
    if (facing && dot(shape.area_normal({outline}), read_side(*facing)) < 0) std::ranges::reverse(outline);
    shape.add_outline(outline, 0, true);
    if (!facing) shape.add_outline({outline.rbegin(), outline.rend()}, 0, true);
    return shape;
}

Shape read_text(const Node& line, float /*bevel*/) {
    try {
        return lettering_shape(line.argument(0).text(), line.require("height").as<float>(),
                               line.get("weight", 0.16f));
    } catch (const std::invalid_argument& problem) {
        line.fail(problem.what());
    }
}

/// Narrows and leans the shape more and more towards the far end of its axis.
void taper_and_shear(Shape& shape, const Node& line) {
    if (!line.find("taper") && !line.find("shear")) return;
    const Vec2 taper = line.get("taper", Vec2(1));
    const Vec2 shear = line.get("shear", Vec2());
    const Mat3 axes = axes_of(line);
    // The columns of `axes` are perpendicular unit vectors, so the transpose is the inverse, and z
    // of the local coordinates runs along the axis.
    const Bounds box = shape.bounds().transformed(transpose(axes));
    const Vec2 middle(box.center());
    for (Shape::Point& point : shape.points) {
        const Vec3 local = transpose(axes) * point.position;
        // Runs from 0 at the near end to 1 at the far end. With a taper of 0.5, a point halfway is
        // scaled by 0.75 about the middle of the box. A shape without extent along the axis keeps
        // a share of 0 and is left as it was.
        const float share = (local.z - box.min.z) / std::max(box.size().z, 1e-6f);
        point.position =
            axes *
            Vec3(middle + (Vec2(local) - middle) * blend(Vec2(1), taper, share) + shear * share, local.z);
    }
}

void roughen(Shape& shape, Vec3 amount, std::uint64_t seed) {
    for (Shape::Point& point : shape.points) {
        // Seeded by place, so that the points which meet at a tip move together.
        const glm::ivec3 cell(round(point.position * 1000.0f));
        Random random(seed + cell.x * 73856093ull + cell.y * 19349663ull + cell.z * 83492791ull);
        // The braces fix the order of the three draws from left to right, which parentheses would
        // leave open.
        point.position += amount * Vec3{random.real(-1, 1), random.real(-1, 1), random.real(-1, 1)};
    }
    // Corners that moved separately no longer lie in one plane, so faces are split into triangles.
    // These keep `ring` and `cap`, by which the painter colours and smooths.
    std::vector<Shape::Face> facets;
    for (const Shape::Face& face : shape.faces) {
        for (std::size_t i = 2; i < face.points.size(); ++i) {
            facets.push_back({{face.points[0], face.points[i - 1], face.points[i]}, face.ring, face.cap});
        }
    }
    shape.faces = std::move(facets);
}

// Removes faces within about 26 degrees of a named side. Their points stay, so `bounds` still
// counts them.
void omit_sides(Shape& shape, const Value& sides) {
    for (const Value& side : sides.items()) {
        const Vec3 way = read_side(side);
        std::erase_if(shape.faces, [&](const Shape::Face& face) {
            return dot(normalized(shape.area_normal(face)), way) > 0.9f;
        });
    }
}

}  // namespace

int read_axis(const Value& value) {
    return value.choice<int>({{"x", 0}, {"y", 1}, {"z", 2}});
}

// The sides are unit vectors, so their dot product with a unit normal is the cosine that callers
// compare with a limit.
Vec3 read_side(const Value& value) {
    return value.choice<Vec3>({{"left", -axis::right},
                               {"right", axis::right},
                               {"bottom", axis::down},
                               {"top", axis::up},
                               {"back", -axis::forward},
                               {"front", axis::forward}});
}

const ShapeKind* find_shape_kind(std::string_view keyword) {
    // Built once and not changed afterwards, so the pointers handed out stay valid. The trailing
    // `true` marks a kind as flat: its size does not make it solid, and it is roughened only
    // within its plane.
    static const std::vector<ShapeKind> kinds = {
        {"box", {"size", "from", "to", "bevel"}, read_box},
        {"cylinder", {"radius", "end", "height", "from", "to", "sides", "bevel"}, read_cylinder},
        {"cone", {"radius", "end", "height", "from", "to", "sides"}, read_cylinder},
        {"sphere", {"radius", "size", "sides", "rings"}, read_sphere},
        {"lathe", {"sides"}, read_lathe},
        {"extrude", {"depth", "bevel"}, read_extrusion},
        {"loft", {"sides", "square"}, read_loft},
        {"tube", {"radius", "end", "sides"}, read_tube},
        {"plane", {"size", "from", "to", "cells"}, read_plane},
        {"polygon", {"facing"}, read_polygon},
        {"disc", {"radius", "size", "sides"}, read_disc, true},
        {"strip", {"width", "end"}, read_strip, true},
        {"text", {"height", "weight"}, read_text, true},
    };
    const auto found = std::ranges::find(kinds, keyword, &ShapeKind::keyword);
    return found == kinds.end() ? nullptr : &*found;
}

// Sides are omitted before roughening, which tilts the faces and would blur the comparison with a
// side.
Shape read_shape(const ShapeKind& kind, const Node& line, Detail detail, std::uint64_t seed) {
    Shape shape = kind.read(line, detail == Detail::full ? line.get("bevel", 0.0f) : 0);
    taper_and_shear(shape, line);
    if (const auto sides = line.find("omit")) omit_sides(shape, *sides);
    if (const auto rough = line.find("rough")) {
        // A disc that faces up has the normal (0, 1, 0) and so the level (1, 0, 1): its points
        // move in x and z, and it stays flat. If all faces were omitted there is no normal to
        // take, and the amount is used in full.
        const Vec3 level = kind.flat && !shape.faces.empty()
                               ? 1.0f - abs(normalized(shape.area_normal(shape.faces.front())))
                               : Vec3(1);
        roughen(shape, rough->as<Vec3>() * level, seed);
    }
    return shape;
}

}  // namespace ashfall
