/*
 * Moves and zooms a camera rig from touch gestures. The gesture handlers don't touch the rig: they
 * collect pixels in `pending_move` or change the target zoom, and FlyTo changes the target
 * position. on_update then turns the pixels into world units, keeps the target within `moveArea`,
 * and eases position and zoom towards their targets. `cachedTransform`, set in on_create, must
 * exist before any of this runs.
 */
#include "editor/widgets/camera_touch_actions.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"

namespace ashfall {
namespace {

constexpr float full_view = 60;  ///< The field of view at a zoom factor of 1.

}  // namespace

void CameraTouchActions::describe(Schema& schema) {
    using Self = CameraTouchActions;
    schema.field("CameraTransform", &Self::CameraTransform);
    schema.field("CameraPitch", &Self::CameraPitch);
    schema.field("sensitivity", &Self::sensitivity);
    schema.field("smoothSpeed", &Self::smoothSpeed);
    schema.field("idealScaleAmount", &Self::idealScaleAmount);
    schema.field("minScaleAmount", &Self::minScaleAmount);
    schema.field("maxScaleAmount", &Self::maxScaleAmount);
    schema.field("maxCamFOV", &Self::maxCamFOV);
    schema.field("minCamFOV", &Self::minCamFOV);
    schema.field("baseScale", &Self::baseScale);
    schema.field("view_2d", &Self::view_2d);
    schema.field("view_3d", &Self::view_3d);
    schema.message("toggle2Dto3D", &Self::toggle2Dto3D);
}

void CameraTouchActions::on_create() {
    cachedTransform = CameraTransform ? CameraTransform : Ref<Object>(&object());
}

void CameraTouchActions::on_start() {
    // The target starts where the rig stands, so the first frames don't glide towards the origin.
    idealPos = cachedTransform->position();
    input().gestures.dragged.connect(*this, &CameraTouchActions::OnDrag);
    input().gestures.pinched.connect(*this, &CameraTouchActions::OnPinch);
    input().gestures.twisted.connect(*this, &CameraTouchActions::OnTwist);
}

// Drops a drag in progress, so that its leftover pixels don't move the map once the component is
// enabled again.
void CameraTouchActions::on_disable() {
    dragGesture.reset();
    pending_move = {};
}

// The end of a drag clears the gesture, and on_update pans only while there is one: pixels still
// pending at that moment are discarded.
void CameraTouchActions::OnDrag(const Drag& gesture) {
    if (gesture.phase == Phase::ended) {
        dragGesture.reset();
        isDragging = false;
        return;
    }
    isDragging = true;
    if (!is_live()) return;
    dragGesture = gesture;
    // Added up rather than assigned, since several drag events may arrive between two frames.
    pending_move += gesture.delta;
}

// A pinch also cancels the drag, so the map doesn't slide while it zooms. With sensitivity 1 and a
// target of 0.75, spreading the fingers by 0.1 centimetres gives 0.75 - 0.2 = 0.55, a narrower
// view.
void CameraTouchActions::OnPinch(const Pinch& gesture) {
    log_debug("pinch:{}", gesture.centimetres);
    isPinching = gesture.phase != Phase::ended;
    dragGesture.reset();
    pending_move = {};
    if (!is_live()) return;
    // Fingers that move apart bring the map closer.
    set_IdealScaleAmount(idealScaleAmount + sensitivity * -2 * gesture.centimetres);
}

void CameraTouchActions::on_update() {
    Object& rig = *cachedTransform;
    if (dragGesture && pending_move != Vec2()) {
        const Vec2 move = pending_move * sensitivity * units_per_pixel();
        const Vec3 world_move = move.x * rig.right() + move.y * rig.up();
        idealPos -= world_move;  // The map follows the finger.
        // Listeners get the finger's movement, opposite to the rig's and not yet cut by the limits
        // below.
        OnPan.emit(rig, world_move);
    }
    pending_move = {};

    // Applied to the target each frame, so flights are limited as well as drags. The box is taken
    // along the world axes: a size of 20 at scale 1 round x = 0 allows -10 to 10.
    if (moveArea) {
        const Object& area = moveArea->object();
        const Vec3 half = moveArea->size() * area.world_scale() * 0.5f;
        const Vec3 middle = area.to_world(moveArea->center());
        idealPos = glm::clamp(idealPos, middle - half, middle + half);
    }

    // At a speed of 10, a frame of 0.016 seconds covers 0.16 of the remaining way. The clamp stops
    // a long frame from overshooting, and a speed of 0 or less jumps straight to the target.
    const float share = smoothSpeed > 0 ? clamp01(delta_time() * smoothSpeed) : 1;
    rig.set_position(blend(rig.position(), idealPos, share));
    const float factor =
        std::clamp(blend(scaleAmount, idealScaleAmount, share), minScaleAmount, maxScaleAmount);
    if (factor != scaleAmount) rig.set_local_scale(baseScale * factor);
    scaleAmount = factor;
    // A factor of 0.75 gives 45 degrees, while 2 gives 120 and is held to `maxCamFOV`. If the two
    // bounds ever cross, the maximum wins.
    if (CameraPitch)
        CameraPitch->field_of_view = std::min(maxCamFOV, std::max(minCamFOV, scaleAmount * full_view));
}

// The height of the view at the rig's distance, 2 * d * tan(fov / 2), shared among the screen's
// pixels. At distance 10 and 60 degrees that is about 11.5 units, or 0.01 each on 1155 pixels.
// Without a camera it is 0 and drags move nothing.
float CameraTouchActions::units_per_pixel() const {
    if (!CameraPitch) return 0;
    const float distance = length(CameraPitch->object().position() - cachedTransform->position());
    const float seen = 2 * distance * std::tan(glm::radians(CameraPitch->field_of_view) / 2);
    return seen / static_cast<float>(std::max(host().screen_size().height, 1));
}

void CameraTouchActions::toggle2Dto3D() {
    if (CameraPitch) {
        Object& eye = CameraPitch->object();
        const float reach = length(eye.local_position());
        // The turn comes first, because the position below is worked out from the new forward
        // direction.
        eye.set_euler(vista2D ? view_3d : view_2d);
        // The eye swings round the point under the rig, which stays in the middle of the view in both:
        // so the limits and a flight to a point keep it in view, and a tilted view never looks past the map.
        eye.set_local_position(inverse(cachedTransform->rotation()) * -eye.forward() * reach);
    }
    vista2D = !vista2D;
}

// Drops the part of the position that lies along the rig's own z axis, so a flight never changes
// the rig's distance along it.
Vec3 CameraTouchActions::projected(Vec3 position) const {
    const Object& rig = *cachedTransform;
    Vec3 local = rig.to_local(position);
    local.z = 0;
    return rig.to_world(local);
}

void CameraTouchActions::FlyTo(Vec3 position) {
    idealPos = projected(position);
}

// Sets target and position together, so there is nothing left to glide. The limits apply at the
// next update.
void CameraTouchActions::TeleportTo(Vec3 position) {
    idealPos = projected(position);
    cachedTransform->set_position(idealPos);
}

// Changes the current zoom but not its target, so on_update eases back to `idealScaleAmount`
// unless that is set too.
void CameraTouchActions::set_ScaleAmount(float amount) {
    scaleAmount = std::clamp(amount, minScaleAmount, maxScaleAmount);
    cachedTransform->set_local_scale(baseScale * scaleAmount);
}

void CameraTouchActions::set_IdealScaleAmount(float amount) {
    idealScaleAmount = std::clamp(amount, minScaleAmount, maxScaleAmount);
}

}  // namespace ashfall
