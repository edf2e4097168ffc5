#pragma once

#include <string>

#include "platform/host/host.h"
#include "platform/scene/component.h"

namespace ashfall {

class Camera;

enum class AlignPos {
    none,
    upperCenter,
    upperRight,
    upperLeft,
    DownCenter,  ///< A little right of the middle.
    DownRight,
    DownLeft,
    MiddleCenter,
    MiddleLeft,
    MiddleRight,
    Manual,
    Left,  ///< At the height where it is.
};

void read_value(const Value& value, AlignPos& align);

/// Puts its object on a point of a camera's view, or where the player has moved it in the HUD layout.
class AdjustPos : public Component {
public:
    static void describe(Schema& schema);

    void updateAdjust();
    /// Back to its design, and from there to the saved point if there still is one.
    void resetUpdateAdjust();

    std::string UINamePos;  ///< The saved point's keys are this with "_x" and "_y".
    Ref<Camera> CameraUI;
    std::string CameraUIString;  ///< The camera's object, for when it lies outside the template.
    AlignPos align = AlignPos::none;
    float offsetX = 0;
    float offsetY = 0;
    float manualX = 0;
    float manualY = 0;

private:
    void on_start() override;
    void on_late_update() override;
    Vec2 viewport_point() const;

    float distancefromCam = 0;
    Vec3 oldpos;
    AlignPos oldalign = AlignPos::none;
    ScreenSize adjusted_for;
};

/// Scales a unit square to fill a camera's view.
class AdjustScreen : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    void on_late_update() override;

    Ref<Camera> CameraUI;
    std::string CameraUIString;
    std::string AlternativeCameraUIString;
    float distancefromCam = 0;
};

/// Spaces the shown children of its object evenly along x, the first and the last `span` apart, so that a
/// row of buttons keeps its ends and leaves no gap where one is hidden.
class SpreadRow : public Component {
public:
    static void describe(Schema& schema) { schema.field("span", &SpreadRow::span); }

    float span = 0;

private:
    void on_start() override { on_late_update(); }
    void on_late_update() override;
};

/// Keeps the distance to another object that it had at its start.
class progressbarfollow : public Component {
public:
    static void describe(Schema& schema) { schema.field("target", &progressbarfollow::target); }

private:
    void on_start() override { initialdiff = target->position() - object().position(); }
    void on_update() override;

    Ref<Object> target;
    Vec3 initialdiff;
};

}  // namespace ashfall
