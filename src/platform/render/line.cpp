/*
 * Turns a path of world points, each with its share of the way in w, into a camera-facing band;
 * Line takes its path from given points and Trail from marks left by its object.
 */
#include "platform/render/line.h"

#include "platform/render/stamps.h"

namespace ashfall {

void Ribbon::describe(Schema& schema) {
    Renderer::describe(schema);
    schema.field("width", &Ribbon::width);
    schema.field("color", &Ribbon::color);
    schema.field("end_color", &Ribbon::end_color);
    schema.field("stamp", &Ribbon::stamp);
    schema.field("material", &Ribbon::material);
}

Bounds Ribbon::bounds() const {
    // Half the wider end pads each point on all axes, because the band may turn any way to face
    // the camera.
    const float reach = std::max(width.x, width.y) / 2;
    Bounds box;
    for (const Vec4& point : path()) box.include({Vec3(point) - reach, Vec3(point) + reach});
    return box;
}

void Ribbon::draw(DrawContext& context) {
    std::vector<RibbonPoint> points;
    for (const Vec4& point : path())
        points.push_back({Vec3(point), blend(width.x, width.y, point.w), blend(color, end_color, point.w)});
    draw_ribbon(context, points, stamp, material.get());
}

void Line::describe(Schema& schema) {
    Ribbon::describe(schema);
    schema.field("points", &Line::points);
    schema.field("local", &Line::local);
}

std::vector<Vec4> Line::path() const {
    std::vector<Vec4> result;
    for (const Vec3& point : points) {
        // The result's size is the index of the current point: three points get 0, 0.5 and 1. The
        // lower limit of 1 keeps a lone point from dividing by zero.
        const float share =
            static_cast<float>(result.size()) / std::max(static_cast<float>(points.size() - 1), 1.0f);
        result.emplace_back(local ? object().to_world(point) : point, share);
    }
    return result;
}

void Trail::describe(Schema& schema) {
    Ribbon::describe(schema);
    schema.field("lifetime", &Trail::lifetime);
}

// Old marks would otherwise join the place where it was disabled to the new one.
void Trail::on_enable() {
    Ribbon::on_enable();
    clear();
}

// A still object adds no marks. The oldest goes only once the one after it has outlived lifetime,
// so at least one mark remains.
void Trail::on_late_update() {
    const Vec3 here = object().position();
    if (marks_.empty() || marks_.front().position != here) marks_.push_front({here, game_time()});
    while (marks_.size() > 1 && game_time() - marks_[marks_.size() - 2].time > lifetime) marks_.pop_back();
}

std::vector<Vec4> Trail::path() const {
    std::vector<Vec4> result;
    for (const Mark& mark : marks_)
        result.emplace_back(mark.position, clamp01((game_time() - mark.time) / std::max(lifetime, 1e-3f)));
    return result;
}

}  // namespace ashfall
