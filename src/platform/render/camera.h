#pragma once

#include "platform/render/renderer.h"
#include "platform/render/view.h"
#include "platform/scene/component.h"

namespace ashfall {

/// What a camera wipes before it draws.
enum class Clear { color, depth, nothing };
void read_value(const Value& value, Clear& clear);

/// Draws the objects of some layers onto a part of the screen, looking along its object's z.
///
/// Screen points are in pixels and viewport points from 0 to 1, both from the bottom left; their z
/// is the distance in front of the camera.
class Camera : public Component {
public:
    static void describe(Schema& schema);

    /// The live cameras in the order in which they draw.
    static std::vector<Ref<Camera>> all();
    /// The first live one whose object is tagged "MainCamera".
    static Ref<Camera> main();

    /// Whether the object is one of those that it draws, in view or not.
    bool shows(const Object& object) const;

    /// The viewport in pixels: x, y, width, height.
    Vec4 pixel_rect() const;
    float aspect() const;
    bool covers(Vec2 screen_point) const;
    View view() const;

    Vec3 world_to_viewport(Vec3 point) const;
    Vec3 world_to_screen(Vec3 point) const;
    Vec3 viewport_to_world(Vec3 point) const;
    Vec3 screen_to_world(Vec3 point) const;
    /// Rays start on the near plane.
    Ray viewport_ray(Vec2 point) const;
    Ray screen_ray(Vec2 point) const;

    int order = 0;  ///< A higher one draws over a lower one.
    LayerMask layers = LayerMask::all();
    /// Draws the objects below its own whatever their layers, and nothing else. No other camera draws those.
    bool exclusive = false;
    Vec4 viewport{0, 0, 1, 1};  ///< x, y, width and height as shares of the screen.
    Clear clear = Clear::color;
    Color background{0, 0, 0, 1};

    bool orthographic = false;
    float half_height = 100;   ///< Of an orthographic view.
    float field_of_view = 60;  ///< Vertical, in degrees.
    float near = 0.3f;
    float far = 2000;
    /// Lights models from over its shoulder, as an orthographic camera always does, and not by the scene.
    bool studio = false;
    /// Of an orthographic view: its models are smoothed too, and lie over all that is flat.
    bool smooth_models = false;
    /// Of a perspective view: a renderer that a camera above draws over its picture, such as a scope's
    /// picture, with what lies round it covering all the rest. While it is shown, only the part of the
    /// picture within its bounds is drawn and finished. That part must hold the view's middle, towards
    /// which the radial blur reaches.
    Ref<Renderer> opening;

    // A perspective picture is smoothed and takes these effects; an orthographic one stays sharp.
    Color tint;
    float saturation = 1;
    float vignette = 0.25f;
    float radial_blur = 0;
    float bloom = 0;
    float bloom_threshold = 0.7f;

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;

private:
    /// Half the width and height of what it sees at this depth.
    Vec2 reach_at(float depth) const;
    Vec2 screen_to_viewport(Vec2 point) const;
};

}  // namespace ashfall
