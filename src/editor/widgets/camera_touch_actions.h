#pragma once

#include <optional>

#include "platform/base/signal.h"
#include "platform/input/gestures.h"
#include "platform/scene/component.h"

namespace ashfall {

class BoxCollider;
class Camera;

/// The editors' map camera: a rig over the map that a finger drags about and two fingers zoom, within
/// the box of the scene's "CameraEditorLimits". Its scale is the zoom: the camera hangs below it.
class CameraTouchActions : public Component {
public:
    static void describe(Schema& schema);

    void OnDrag(const Drag& gesture);
    void OnPinch(const Pinch& gesture);
    void OnTwist(const Twist& /*gesture*/) {}

    /// Tilts the view between looking straight down and looking ahead.
    void toggle2Dto3D();
    /// Glides to a point of the map, kept at the rig's height.
    void FlyTo(Vec3 position);
    void TeleportTo(Vec3 position);

    float ScaleAmount() const { return scaleAmount; }
    void set_ScaleAmount(float amount);
    float IdealScaleAmount() const { return idealScaleAmount; }
    void set_IdealScaleAmount(float amount);
    Vec3 ideal_position() const { return idealPos; }

    bool vista2D = true;
    bool isDragging = false;
    bool isPinching = false;
    Ref<BoxCollider> moveArea;  ///< None: anywhere.
    Signal<Object&, Vec3> OnPan;

    float sensitivity = 1;
    float smoothSpeed = 10;
    float minScaleAmount = 0.5f;
    float maxScaleAmount = 2;
    float maxCamFOV = 60;
    float minCamFOV = 20;

private:
    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_disable() override;
    /// On the rig's own plane, in the world.
    Vec3 projected(Vec3 position) const;
    /// World units that a pixel of finger movement covers on the map.
    float units_per_pixel() const;

    Ref<Object> CameraTransform;
    Ref<Camera> CameraPitch;
    Ref<Object> cachedTransform;
    Vec3 view_2d{90, 0, 0};  ///< The camera's world rotation in each view.
    Vec3 view_3d{45, 0, 0};
    Vec3 baseScale{1};
    float scaleAmount = 1;
    float idealScaleAmount = 0.75f;
    Vec3 idealPos;
    std::optional<Drag> dragGesture;
    Vec2 pending_move;  ///< Pixels dragged since the last frame.
};

}  // namespace ashfall
