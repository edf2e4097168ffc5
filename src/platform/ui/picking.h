#pragma once

#include <optional>

#include "platform/render/camera.h"
#include "platform/ui/touch_area.h"

namespace ashfall {

/// What a finger meets of the interface.
struct Pick {
    Ref<TouchArea> area;  ///< None when it meets nothing.
    Ref<Camera> camera;
    Vec3 point;
};

/// The live touch area at a point of the screen: that of the highest camera, then the nearest, then
/// the one that is drawn last.
Pick pick(Vec2 screen_point);

/// What a finger touches: the interface's object, or else the nearest collider that the highest
/// camera of the world has there on one of these layers.
Ref<Object> object_under(Vec2 screen_point, LayerMask layers = LayerMask::all());

/// Whether a finger on the middle of the area would reach it.
bool is_reachable(const TouchArea& area);

/// Where the line of sight through a point of the screen meets the object's plane.
std::optional<Vec3> point_on(const Object& object, const Camera& camera, Vec2 screen_point);

/// Where on the screen the middle of a rectangle of the object shows, once it is clipped. Nothing if
/// no live camera shows it.
std::optional<Vec2> screen_point(const Object& object, Rect rect);

}  // namespace ashfall
