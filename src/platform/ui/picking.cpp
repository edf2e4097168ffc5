/*
 * Finds what lies under a point of the screen. Cameras are tried from the top down; the point
 * becomes a ray, which is met with the planes of the live touch areas, and the nearest whose
 * clipped rectangle holds the hit is kept. The reverse way, from a rectangle to a screen point,
 * lets an area be tested for reachability by picking at its own middle.
 */
#include "platform/ui/picking.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/queries.h"
#include "platform/scene/scene.h"
#include "platform/ui/appearance.h"
#include "platform/ui/widget.h"

namespace ashfall {
namespace {

std::vector<Ref<Camera>> cameras_from_the_top() {
    std::vector<Ref<Camera>> cameras = Camera::all();
    std::ranges::reverse(cameras);
    return cameras;
}

Rect clipped(const Object& object, const Rect& rect) {
    const std::optional<Rect> clip = Appearance::of(object).clip;
    return clip ? rect.overlap(*clip) : rect;
}

Pick pick_with(const Ref<Camera>& camera, const std::vector<Ref<TouchArea>>& areas, Vec2 screen_point) {
    const View view = camera->view();
    Pick nearest;
    float nearest_depth = camera->far;
    for (const Ref<TouchArea>& area : areas) {
        const Object& object = area->object();
        if (!area->is_live() || !camera->shows(object)) continue;
        const std::optional<Vec3> point = point_on(object, *camera, screen_point);
        const float depth = flat_depth(object, view);
        // An area at the same depth replaces the earlier one, so of two in one plane the later in
        // the list wins.
        if (!point || depth > nearest_depth) continue;
        if (!clipped(object, area->rect()).contains(Vec2(object.to_local(*point)))) continue;
        nearest = {area, camera, *point};
        nearest_depth = depth;
    }
    return nearest;
}

}  // namespace

Pick pick(Vec2 screen_point) {
    const std::vector<Ref<TouchArea>> areas = find_components<TouchArea>();
    for (const Ref<Camera>& camera : cameras_from_the_top()) {
        if (!camera->covers(screen_point)) continue;
        const Pick picked = pick_with(camera, areas, screen_point);
        // What a camera has wiped away cannot be touched.
        if (picked.area || camera->clear == Clear::color) return picked;
    }
    return {};
}

Ref<Object> object_under(Vec2 screen_point, LayerMask layers) {
    // Colliders count only where no touch area is hit, and a camera whose ray hits nothing passes
    // the point on to the next below.
    if (const Ref<TouchArea> area = pick(screen_point).area) return area->object();
    for (const Ref<Camera>& camera : cameras_from_the_top()) {
        if (camera->exclusive || !camera->covers(screen_point)) continue;
        const auto hit =
            raycast(camera->screen_ray(screen_point), camera->far, layers & camera->layers, Triggers::met);
        if (hit) return hit->object;
    }
    return {};
}

bool is_reachable(const TouchArea& area) {
    const std::optional<Vec2> middle = screen_point(area.object(), area.rect());
    return middle && pick(*middle).area.get() == &area;
}

std::optional<Vec3> point_on(const Object& object, const Camera& camera, Vec2 screen_point) {
    constexpr float edge_on = 1e-4f;
    const Ray ray = camera.screen_ray(screen_point);
    const float slope = dot(ray.direction, object.forward());
    // A plane seen edge-on has no usable crossing, and the division would blow up.
    if (std::abs(slope) < edge_on) return std::nullopt;
    // With the plane 10 ahead along its normal and a slope of 0.5 the distance is 20. A negative
    // one lies behind the ray's origin.
    const float distance = dot(object.position() - ray.origin, object.forward()) / slope;
    return distance < 0 ? std::nullopt : std::optional(ray.at(distance));
}

std::optional<Vec2> screen_point(const Object& object, Rect rect) {
    rect = clipped(object, rect);
    // A rectangle of no width or height still has a middle, so only one turned inside out by
    // clipping is refused; is_empty() would refuse both.
    if (rect.min.x > rect.max.x || rect.min.y > rect.max.y) return std::nullopt;
    for (const Ref<Camera>& camera : cameras_from_the_top()) {
        if (!camera->shows(object)) continue;
        const Vec3 point = camera->world_to_screen(object.to_world({rect.center(), 0}));
        if (point.z >= camera->near && camera->covers(Vec2(point))) return Vec2(point);
    }
    return std::nullopt;
}

}  // namespace ashfall
