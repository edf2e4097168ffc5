#pragma once

#include "platform/render/camera.h"
#include "platform/ui/rect.h"

namespace ashfall {

/// The camera of a screen. It draws what lies below its object, models included, over the cameras of
/// a lower order. The origin is the screen's centre, and a lower z is nearer.
class Canvas : public Camera {
public:
    Canvas();
    static void describe(Schema& schema);

    /// What it shows, in its units: at least the design, and more along one side.
    Vec2 size() const;

private:
    void on_enable() override;
    void on_update() override { half_height = size().y / 2; }

    /// By default what a 4:3 screen has room for at a half-height of 100.
    Vec2 design_{266, 200};
};

/// Keeps its object on a corner, an edge or any other point of its canvas. Children are placed from there.
class Anchor : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_enable() override { follow_canvas(); }
    void on_update() override { follow_canvas(); }
    void follow_canvas();

    Pivot point_;
    Vec2 canvas_size_;
};

}  // namespace ashfall
