/*
 * Sizes a screen's camera so that its whole design fits at any aspect, and keeps anchored objects
 * on their points as that size changes.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

namespace ashfall {

Canvas::Canvas() {
    constexpr float reach = 500;
    orthographic = true;
    exclusive = true;
    clear = Clear::depth;
    near = -reach;
    far = reach;
}

void Canvas::describe(Schema& schema) {
    Camera::describe(schema);
    schema.field("design", &Canvas::design_);
}

Vec2 Canvas::size() const {
    // Takes the smallest height at which both sides of the design fit. For 266 by 200, an aspect
    // of 2 gives 400 by 200, and an aspect of 1 gives 266 by 266.
    return Vec2(aspect(), 1) * std::max(design_.y, design_.x / aspect());
}

void Canvas::on_enable() {
    Camera::on_enable();
    on_update();
}

void Anchor::describe(Schema& schema) {
    schema.field("to", &Anchor::point_);
}

void Anchor::follow_canvas() {
    const Ref<Canvas> canvas = object().component_in_parents<Canvas>();
    if (!canvas || canvas->size() == canvas_size_) return;
    canvas_size_ = canvas->size();
    const Object& frame = canvas->object();
    const Vec2 point = Rect::around(canvas_size_).at(point_.shares);
    // Only x and y come from the anchor point; the object keeps its depth within the canvas.
    object().set_position(frame.to_world({point, frame.to_local(object().position()).z}));
}

}  // namespace ashfall
