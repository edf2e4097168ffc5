#include "frontend/options/hud_layout.h"

#include <array>

#include "core/save/save_store.h"
#include "frontend/widgets/placement.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/touch_area.h"

namespace ashfall {
namespace {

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

/// The share of the screen, along each edge, that a control's middle cannot be dragged into.
constexpr float margin = 0.04f;

void save_place(std::string_view name, float x, float y) {
    SaveLoadData::saveFloat(std::string(name) + "_x", x);
    SaveLoadData::saveFloat(std::string(name) + "_y", y);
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
    if (touch.phase == Phase::started) grip = held_at - touch.point;
    const Vec3 wanted = CameraUI->world_to_viewport(touch.point + grip);
    const Vec2 on_screen = clamp(Vec2(wanted), margin, 1 - margin);
    object().move_by(CameraUI->viewport_to_world({on_screen, wanted.z}) - held_at);
    if (touch.phase == Phase::ended) updatePos();
}

void UIDragPosition::updatePos() {
    const Vec3 point = CameraUI->world_to_viewport(object().position());
    log_debug("{}_x:{}", ui_name, point.x);
    log_debug("{}_y:{}", ui_name, point.y);
    if (!ui_name.empty()) save_place(ui_name, point.x, point.y);
}

void UICONFIGURATOR::describe(Schema& schema) {
    schema.field("uis", &UICONFIGURATOR::uis);
    schema.field("othercam", &UICONFIGURATOR::othercam);
    schema.message("close", &UICONFIGURATOR::close);
    schema.message("reset_positions", &UICONFIGURATOR::reset_positions);
    schema.message("config1", &UICONFIGURATOR::config1);
}

void UICONFIGURATOR::close() {
    othercam->set_active(true);
    object().set_active(false);
}

void UICONFIGURATOR::reset_positions() {
    for (const Ref<UIDragPosition>& item : uis) {
        SaveLoadData::deleteKey(item->ui_name + "_x");
        SaveLoadData::deleteKey(item->ui_name + "_y");
    }
    updatePositions();
}

void UICONFIGURATOR::updatePositions() {
    log_debug("updatepositions");
    for (const Ref<UIDragPosition>& item : uis) {
        if (const Ref<AdjustPos> anchor = item->object().component<AdjustPos>()) anchor->resetUpdateAdjust();
    }
}

void UICONFIGURATOR::config1() {
    const float aspect = host().screen_size().aspect();
    log_debug("aspect ratio:{}", aspect);
    if (aspect == 1.5f || (aspect > 1.3f && aspect < 1.34f)) save_hud_layout(narrow_preset);
    if (aspect > 1.7f && aspect < 1.8f) save_hud_layout(wide_preset);
    updatePositions();
}

}  // namespace ashfall
