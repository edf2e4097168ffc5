/*
 * Lets the player drag copies of the HUD controls about and stores where they end up. A touch goes
 * through `follow`, which asks `allowed` for the part of the move that keeps clear of the screen's
 * edges and of the rectangles from `obstacles_for`, and the end of the touch saves the place.
 * Presets and resets change the same kind of saved keys and then have the anchors adjust again.
 * Places and extents are shares of the viewport, while objects are moved in world units.
 */
#include "frontend/options/hud_layout.h"

#include <algorithm>
#include <array>

#include "core/save/save_store.h"
#include "frontend/widgets/placement.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/widget.h"

namespace ashfall {
namespace {

// These are the points where controls hang, not their extents, so a value may lie slightly outside
// 0 to 1. The names become save keys with `_x` and `_y` added, the same pattern that `updatePos`
// uses.
constexpr std::array<HudPlace, 6> narrow_preset{{{"btn_fire", 1.009f, 0.025f},
                                                 {"btn_swap", 0.992f, 0.178f},
                                                 {"btn_zoom", 0.443f, -0.108f},
                                                 {"btn_extras", 0.655f, 0.047f},
                                                 {"btn_slider", 0.714f, 0.504f},
                                                 {"ui_panelbalas", 1.011f, 0.025f}}};
constexpr std::array<HudPlace, 6> wide_preset{{{"btn_fire", 0.997f, -0.005f},
                                               {"btn_swap", 1.006f, -0.01f},
                                               {"btn_zoom", 0.361f, -0.117f},
                                               {"btn_extras", 0.641f, -0.005f},
                                               {"btn_slider", 0.682f, 0.492f},
                                               {"ui_panelbalas", 0.994f, 0.004f}}};

/// Halvings of a blocked move, in search of the furthest point that is free.
constexpr int search_steps = 10;

void save_place(std::string_view name, float x, float y) {
    SaveLoadData::saveFloat(std::string(name) + "_x", x);
    SaveLoadData::saveFloat(std::string(name) + "_y", y);
}

bool meets(const Rect& a, const Rect& b) {
    return !a.overlap(b).is_empty();
}

Rect extent_in(const Camera& camera, const Object& object) {
    Bounds covered;
    for (const Ref<Widget>& widget : object.components_in_children<Widget>())
        if (widget->is_enabled()) covered.include(widget->bounds());
    // With no enabled widget there are no corners to project. The empty result is what
    // `obstacles_for` filters out.
    if (covered.is_empty()) return {};
    const Vec2 low(camera.world_to_viewport(covered.min)), high(camera.world_to_viewport(covered.max));
    // The corners are sorted again on each axis, because a projection can turn the world's minimum
    // into the larger viewport value.
    return {glm::min(low, high), glm::max(low, high)};
}

/// Each way from `least` to `most` that a rectangle inside those bounds may go, and none further out
/// for one that already sticks out.
float within(float move, float least, float most) {
    // With bounds of -0.2 and 0.1, a move of 0.3 becomes 0.1. If the rectangle already sticks out
    // by 0.05, `most` is -0.05 and is raised to 0: it may move back in but is not forced to. Zero
    // always lies between the two limits, which also keeps them in the order that `clamp`
    // requires.
    return std::clamp(move, std::min(least, 0.0f), std::max(most, 0.0f));
}

}  // namespace

void save_hud_layout(std::span<const HudPlace> places) {
    for (const HudPlace& place : places) save_place(place.name, place.x, place.y);
}

void UIDragPosition::describe(Schema& schema) {
    schema.field("ui_name", &UIDragPosition::ui_name);
    schema.field("CameraUI", &UIDragPosition::CameraUI);
    schema.field("handle", &UIDragPosition::handle);
    schema.message("updatePos", &UIDragPosition::updatePos);
}

void UIDragPosition::on_start() {
    handle->touched.connect(*this, &UIDragPosition::follow);
}

void UIDragPosition::follow(const Touch& touch) {
    const Vec3 held_at = handle->object().position();
    // The offset is taken once, when the touch starts, so the control does not jump to the finger.
    // With the handle at 5 and the finger at 4 it is 1, and a finger at 6 then asks for 7.
    if (touch.phase == Phase::started) grip = held_at - touch.point;
    const Vec3 now = CameraUI->world_to_viewport(held_at);
    const Vec2 wanted(CameraUI->world_to_viewport(touch.point + grip));
    const Vec2 move = allowed(wanted - Vec2(now));
    // The handle's depth `now.z` is kept for the way back to world units. The whole object moves
    // by the handle's displacement, since the two need not share a position.
    object().move_by(CameraUI->viewport_to_world({Vec2(now) + move, now.z}) - held_at);
    // Saved after the move, so that the stored point includes the last step.
    if (touch.phase == Phase::ended) updatePos();
}

Rect UIDragPosition::extent() const {
    return extent_in(*CameraUI, object());
}

Vec2 UIDragPosition::allowed(Vec2 move) const {
    const Rect from = extent();
    // The screen's limit comes first, so the obstacle search works on a move that already fits. A
    // control that spans 0.7 to 0.9 may go from -0.7 to 0.1 on that axis.
    move = {within(move.x, -from.min.x, 1 - from.max.x), within(move.y, -from.min.y, 1 - from.max.y)};
    const Ref<UICONFIGURATOR> panel = object().component_in_parents<UICONFIGURATOR>();
    if (!panel) return move;
    std::vector<Rect> obstacles = panel->obstacles_for(*this, *CameraUI);
    // It may leave what it stands on already, as a preset may leave it, but go onto nothing else.
    std::erase_if(obstacles, [&](const Rect& other) { return meets(from, other); });
    // Tests the rectangle at its destination. An offset of zero is free from the start, because
    // whatever the control already overlaps has been removed.
    const auto is_free = [&](Vec2 offset) {
        return std::ranges::none_of(obstacles,
                                    [&](const Rect& other) { return meets(from.moved(offset), other); });
    };
    if (is_free(move)) return move;

    // As far along the way as it is free, and then along each side of what stopped it.
    const auto furthest = [&](Vec2 start, Vec2 step) {
        // `reached` stays a free share of the step and `blocked` a share that is not, so callers
        // pass a free start and a step whose end is blocked. If the way is free up to 0.6, it
        // tries 0.5, 0.75, 0.625 and 0.5625, and so on. Returning `reached` keeps the result on
        // the free side, with a gap of 1/1024 after ten halvings.
        float reached = 0, blocked = 1;
        for (int halving = 0; halving < search_steps; ++halving) {
            const float tried = (reached + blocked) / 2;
            (is_free(start + step * tried) ? reached : blocked) = tried;
        }
        return start + step * reached;
    };
    Vec2 reached = furthest({}, move);
    // What is left of the move is tried one axis at a time, which makes the control slide along an
    // edge instead of sticking to it.
    const Vec2 rest = move - reached;
    if (is_free(reached + Vec2(rest.x, 0)))
        reached.x += rest.x;
    else
        reached = furthest(reached, {rest.x, 0});
    // Starts from the x just settled, so the final pair has been tested together and not only axis
    // by axis.
    if (is_free(reached + Vec2(0, rest.y)))
        reached.y += rest.y;
    else
        reached = furthest(reached, {0, rest.y});
    return reached;
}

void UIDragPosition::updatePos() {
    const Vec3 point = CameraUI->world_to_viewport(object().position());
    log_debug("{}_x:{}", ui_name, point.x);
    log_debug("{}_y:{}", ui_name, point.y);
    // Without a name the keys would be a bare `_x` and `_y`, shared by every unnamed control. The
    // point saved is the object's own, not the handle's.
    if (!ui_name.empty()) save_place(ui_name, point.x, point.y);
}

void UICONFIGURATOR::describe(Schema& schema) {
    schema.field("uis", &UICONFIGURATOR::uis);
    schema.field("othercam", &UICONFIGURATOR::othercam);
    schema.field("keep_clear", &UICONFIGURATOR::keep_clear);
    schema.message("close", &UICONFIGURATOR::close);
    schema.message("reset_positions", &UICONFIGURATOR::reset_positions);
    schema.message("config1", &UICONFIGURATOR::config1);
}

void UICONFIGURATOR::close() {
    // Undoes `on_enable`, which turns this camera object off while the panel shows.
    othercam->set_active(true);
    object().set_active(false);
}

void UICONFIGURATOR::reset_positions() {
    for (const Ref<UIDragPosition>& item : uis) {
        SaveLoadData::deleteKey(item->ui_name + "_x");
        SaveLoadData::deleteKey(item->ui_name + "_y");
    }
    // Comes after the keys are gone, so the anchors do not adjust while the old places are still
    // saved.
    updatePositions();
}

void UICONFIGURATOR::updatePositions() {
    log_debug("updatepositions");
    for (const Ref<UIDragPosition>& item : uis) {
        if (const Ref<AdjustPos> anchor = item->object().component<AdjustPos>()) anchor->resetUpdateAdjust();
    }
}

std::vector<Rect> UICONFIGURATOR::obstacles_for(const UIDragPosition& dragged, const Camera& camera) const {
    std::vector<Rect> obstacles;
    for (const Ref<UIDragPosition>& item : uis) {
        // Compared by address, so the dragged control does not block itself. The others measure
        // themselves through their own `CameraUI` and the fixed parts through `camera`, so the
        // rectangles are comparable only if those cameras share a view.
        if (item.get() != &dragged) obstacles.push_back(item->extent());
    }
    if (keep_clear) {
        for (const Ref<Object>& part : keep_clear->children()) {
            if (part->is_active()) obstacles.push_back(extent_in(camera, *part));
        }
    }
    std::erase_if(obstacles, [](const Rect& obstacle) { return obstacle.is_empty(); });
    return obstacles;
}

void UICONFIGURATOR::config1() {
    const float aspect = host().screen_size().aspect();
    log_debug("aspect ratio:{}", aspect);
    // A 4:3 screen (1.333) and an exact 3:2 one take the narrow preset, and 16:9 (1.778) the wide
    // one. A 2:1 screen matches neither: its saved places stay, and just the adjustment below
    // runs.
    if (aspect == 1.5f || (aspect > 1.3f && aspect < 1.34f)) save_hud_layout(narrow_preset);
    if (aspect > 1.7f && aspect < 1.8f) save_hud_layout(wide_preset);
    updatePositions();
}

}  // namespace ashfall
