/*
 * Turns an object's pose and the camera's settings into a view, and converts points and rays
 * between world, viewport and screen. The conversions rest on pixel_rect, which fixes the part of
 * the screen, and on reach_at, which gives half of what is visible at a depth. Cameras are
 * registered with the render system while they are enabled.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/render_system.h"

namespace ashfall {

void read_value(const Value& value, Clear& clear) {
    clear =
        value.choice<Clear>({{"color", Clear::color}, {"depth", Clear::depth}, {"nothing", Clear::nothing}});
}

void Camera::describe(Schema& schema) {
    schema.field("order", &Camera::order);
    schema.field("layers", &Camera::layers);
    schema.field("exclusive", &Camera::exclusive);
    schema.field("viewport", &Camera::viewport);
    schema.field("clear", &Camera::clear);
    schema.field("background", &Camera::background);
    schema.field("orthographic", &Camera::orthographic);
    schema.field("half_height", &Camera::half_height);
    schema.field("field_of_view", &Camera::field_of_view);
    schema.field("near", &Camera::near);
    schema.field("far", &Camera::far);
    schema.field("smooth_models", &Camera::smooth_models);
    schema.field("studio", &Camera::studio);
    schema.field("tint", &Camera::tint);
    schema.field("saturation", &Camera::saturation);
    schema.field("vignette", &Camera::vignette);
    schema.field("radial_blur", &Camera::radial_blur);
    schema.field("bloom", &Camera::bloom);
    schema.field("bloom_threshold", &Camera::bloom_threshold);
}

std::vector<Ref<Camera>> Camera::all() {
    const std::vector<Camera*> cameras = render_system().cameras();
    return {cameras.begin(), cameras.end()};
}

Ref<Camera> Camera::main() {
    for (Camera* camera : render_system().cameras()) {
        if (camera->object().tag() == "MainCamera") return camera;
    }
    return {};
}

bool Camera::shows(const Object& shown) const {
    const Camera* owner = render_system().exclusive_camera_of(shown);
    // If the object has an exclusive camera, or this one is exclusive, only ownership counts.
    // Layers decide in the remaining case.
    return owner || exclusive ? owner == this : layers.has(shown.layer());
}

void Camera::on_create() {
    // Tied to creation and not to enabling, so on_disable does not undo it.
    if (exclusive) render_system().add_exclusive(*this);
}

void Camera::on_enable() {
    render_system().add(*this);
}
void Camera::on_disable() {
    render_system().remove(*this);
}

Vec4 Camera::pixel_rect() const {
    const ScreenSize screen = host().screen_size();
    const Vec4 rect = round(viewport * Vec4(screen.width, screen.height, screen.width, screen.height));
    // At least one pixel each way, since aspect and screen_to_viewport divide by these.
    return {rect.x, rect.y, std::max(rect.z, 1.0f), std::max(rect.w, 1.0f)};
}

float Camera::aspect() const {
    const Vec4 rect = pixel_rect();
    return rect.z / rect.w;
}

bool Camera::covers(Vec2 screen_point) const {
    const Vec2 point = screen_to_viewport(screen_point);
    // Clamping leaves a point unchanged only if it lies within the viewport, edges included.
    return point == clamp(point, 0.0f, 1.0f);
}

Vec2 Camera::reach_at(float depth) const {
    // An orthographic view ignores depth. With a field of 60 degrees, depth 10 gives 10 *
    // tan(30°), about 5.8 up and down, and the width follows from the aspect.
    return Vec2(aspect(), 1) * (orthographic ? half_height : depth * std::tan(radians(field_of_view) / 2));
}

View Camera::view() const {
    const Vec2 reach = reach_at(near);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-reach.x, reach.x, -reach.y, reach.y, near, far)
                                         : glm::perspectiveLH_NO(radians(field_of_view), aspect(), near, far);
    // The view matrix undoes the object's pose: the conjugate turns the world back, and the
    // position is negated and turned likewise.
    const Quat back = conjugate(object().rotation());
    View view(projection * compose(back * -object().position(), back, Vec3(1)), object().position(),
              object().rotation());
    const Vec4 rect = pixel_rect();
    view.orthographic = orthographic;
    view.pixels = {rect.z, rect.w};
    // The height of one pixel in world units, at depth 1 in perspective. For 60 degrees and 720
    // pixels that is about 0.0016; an orthographic half_height of 360 gives 1.
    view.pixel_size = 2 * reach_at(1).y / rect.w;
    return view;
}

Vec3 Camera::world_to_viewport(Vec3 point) const {
    const Vec3 local = conjugate(object().rotation()) * (point - object().position());
    const Vec2 reach = reach_at(local.z);
    // In perspective the reach is 0 at the camera's own depth, where the middle is returned
    // instead of dividing by it. Behind the camera the reach is negative and mirrors the point, so
    // callers have to look at the sign of z.
    return {reach.y == 0 ? Vec2(0.5f) : 0.5f + 0.5f * Vec2(local) / reach, local.z};
}

Vec3 Camera::world_to_screen(Vec3 point) const {
    const Vec4 rect = pixel_rect();
    return world_to_viewport(point) * Vec3(rect.z, rect.w, 1) + Vec3(rect.x, rect.y, 0);
}

Vec3 Camera::viewport_to_world(Vec3 point) const {
    return object().position() +
           object().rotation() * Vec3((2.0f * Vec2(point) - 1.0f) * reach_at(point.z), point.z);
}

Vec2 Camera::screen_to_viewport(Vec2 point) const {
    const Vec4 rect = pixel_rect();
    return (point - Vec2(rect)) / Vec2(rect.z, rect.w);
}

Vec3 Camera::screen_to_world(Vec3 point) const {
    return viewport_to_world({screen_to_viewport(Vec2(point)), point.z});
}

Ray Camera::viewport_ray(Vec2 point) const {
    // How far the ray moves sideways for each unit of depth. It is zero in an orthographic view,
    // whose rays are parallel and differ only in where they start.
    const Vec2 slope = orthographic ? Vec2() : (2.0f * point - 1.0f) * reach_at(1);
    return {viewport_to_world({point, near}), object().rotation() * normalized({slope, 1})};
}

Ray Camera::screen_ray(Vec2 point) const {
    return viewport_ray(screen_to_viewport(point));
}

}  // namespace ashfall
