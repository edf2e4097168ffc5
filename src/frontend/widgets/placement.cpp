/*
 * Places and scales objects relative to a camera's view or to other objects. The camera components
 * find their camera by reference or by object name, measure the object's depth in front of it, and
 * convert viewport points, which run from 0 to 1 on both axes, to world positions at that depth.
 * Without a camera they leave the object alone. SpreadRow and progressbarfollow need no camera and
 * work from the positions of children or of a target.
 */
#include "frontend/widgets/placement.h"

#include <algorithm>
#include <vector>

#include "core/save/save_store.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace ashfall {
namespace {

// Gives null for an empty name, an unknown object or an object without a camera, so callers can
// try another name or give up.
Ref<Camera> camera_named(const std::string& name) {
    const Ref<Object> found = name.empty() ? nullptr : find_object(name);
    return found ? found->component<Camera>() : nullptr;
}

// Depth along the view direction, not the straight distance. For a camera at the origin that looks
// along z, an object at (3, 0, 10) has depth 10, which keeps it in its plane when it is moved
// sideways.
float distance_from(const Camera& camera, const Object& object) {
    return dot(object.position() - camera.object().position(), camera.object().forward());
}

}  // namespace

void read_value(const Value& value, AlignPos& align) {
    using enum AlignPos;
    align = value.choice<AlignPos>({{"none", none},
                                    {"upperCenter", upperCenter},
                                    {"upperRight", upperRight},
                                    {"upperLeft", upperLeft},
                                    {"DownCenter", DownCenter},
                                    {"DownRight", DownRight},
                                    {"DownLeft", DownLeft},
                                    {"MiddleCenter", MiddleCenter},
                                    {"MiddleLeft", MiddleLeft},
                                    {"MiddleRight", MiddleRight},
                                    {"Manual", Manual},
                                    {"Left", Left}});
}

void AdjustPos::describe(Schema& schema) {
    schema.field("UINamePos", &AdjustPos::UINamePos);
    schema.field("CameraUI", &AdjustPos::CameraUI);
    schema.field("CameraUIString", &AdjustPos::CameraUIString);
    schema.field("align", &AdjustPos::align);
    schema.field("offsetX", &AdjustPos::offsetX);
    schema.field("offsetY", &AdjustPos::offsetY);
    schema.field("manualX", &AdjustPos::manualX);
    schema.field("manualY", &AdjustPos::manualY);
    schema.message("updateAdjust", &AdjustPos::updateAdjust);
    schema.message("resetUpdateAdjust", &AdjustPos::resetUpdateAdjust);
}

void AdjustPos::on_start() {
    // Both are kept before the first updateAdjust, which can move the object and switch align to
    // Manual.
    oldpos = object().position();
    oldalign = align;
    updateAdjust();
}

void AdjustPos::on_late_update() {
    // Viewport points land elsewhere in the world when the screen changes shape, so the object is
    // placed again, but only when the size differs from the one it was last placed for.
    if (host().screen_size() != adjusted_for) updateAdjust();
}

void AdjustPos::updateAdjust() {
    adjusted_for = host().screen_size();
    // Both coordinates must be saved for the player's point to win over the designed alignment.
    // The offsets are still added to it below.
    if (SaveLoadData::exist(UINamePos + "_x") && SaveLoadData::exist(UINamePos + "_y")) {
        manualX = SaveLoadData::loadFloat(UINamePos + "_x");
        manualY = SaveLoadData::loadFloat(UINamePos + "_y");
        align = AlignPos::Manual;
    }
    if (!CameraUI) CameraUI = camera_named(CameraUIString);
    if (!CameraUI) return;
    distancefromCam = distance_from(*CameraUI, object());
    if (align == AlignPos::none) return;
    object().set_position(
        CameraUI->viewport_to_world({viewport_point() + Vec2(offsetX, offsetY), distancefromCam}));
}

void AdjustPos::resetUpdateAdjust() {
    // The position goes back first because updateAdjust measures the depth from it. The alignment
    // has to be restored too, as a saved point has turned it into Manual.
    object().set_position(oldpos);
    manualX = manualY = 0;
    align = oldalign;
    updateAdjust();
}

Vec2 AdjustPos::viewport_point() const {
    switch (align) {
        case AlignPos::upperCenter: return {0.5f, 1};
        case AlignPos::upperRight: return {1, 1};
        case AlignPos::upperLeft: return {0, 1};
        case AlignPos::DownCenter: return {0.56f, 0};
        case AlignPos::DownRight: return {1, 0};
        case AlignPos::DownLeft: return {0, 0};
        case AlignPos::MiddleLeft: return {0, 0.5f};
        case AlignPos::MiddleRight: return {1, 0.5f};
        case AlignPos::Manual: return {manualX, manualY};
        case AlignPos::Left: return {0, CameraUI->world_to_viewport(object().position()).y};
        // This serves MiddleCenter. The value none does not get here, because updateAdjust returns
        // before it asks for a point.
        default: return {0.5f, 0.5f};
    }
}

void AdjustScreen::describe(Schema& schema) {
    schema.field("CameraUI", &AdjustScreen::CameraUI);
    schema.field("CameraUIString", &AdjustScreen::CameraUIString);
    schema.field("AlternativeCameraUIString", &AdjustScreen::AlternativeCameraUIString);
}

void AdjustScreen::on_start() {
    if (!CameraUI) CameraUI = camera_named(CameraUIString);
    if (!CameraUI) CameraUI = camera_named(AlternativeCameraUIString);
    if (!CameraUI) return;
    // The depth is taken before the object is centred and then stays fixed, so later frames change
    // just the scale.
    distancefromCam = distance_from(*CameraUI, object());
    object().set_position(CameraUI->viewport_to_world({0.5f, 0.5f, distancefromCam}));
    on_late_update();
}

// Every frame, because a window can change its shape.
void AdjustScreen::on_late_update() {
    if (!CameraUI) return;
    const auto corner = [&](float x, float y) {
        return CameraUI->viewport_to_world({x, y, distancefromCam});
    };
    // The distances between neighbouring corners are the view's width and height at that depth: a
    // view 16 by 9 units gives the scale (16, 9, 1).
    object().set_local_scale({distance(corner(0, 0), corner(1, 0)), distance(corner(0, 0), corner(0, 1)), 1});
}

// Every frame, because a screen shows and hides its buttons as it pleases.
void SpreadRow::on_late_update() {
    std::vector<Ref<Object>> shown = object().children();
    std::erase_if(shown, [](const Ref<Object>& child) { return !child->is_active_self(); });
    // With a span of 6 and four shown children the step is 2 and they stand at -3, -1, 1 and 3. A
    // single child goes to 0, which also avoids dividing by zero.
    const float step = shown.size() > 1 ? span / static_cast<float>(shown.size() - 1) : 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Vec3 place = shown[i]->local_position();
        place.x = shown.size() > 1 ? static_cast<float>(i) * step - span / 2 : 0;
        shown[i]->set_local_position(place);
    }
}

void progressbarfollow::on_update() {
    // The start difference is target minus object, so subtracting it from the target's position
    // restores the same offset. Without a target the object stays put.
    if (target) object().set_position(target->position() - initialdiff);
}

}  // namespace ashfall
