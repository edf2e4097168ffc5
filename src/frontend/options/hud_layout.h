#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Camera;
class TouchArea;
struct Touch;

/// Where a control of the mission HUD hangs, as a point of the viewport.
struct HudPlace {
    std::string_view name;
    float x = 0;
    float y = 0;
};

void save_hud_layout(std::span<const HudPlace> places);

/// A copy of a HUD control that follows a finger, and stores where it is let go.
class UIDragPosition : public Component {
public:
    static void describe(Schema& schema);

    void updatePos();

    std::string ui_name;

private:
    void on_start() override;
    void follow(const Touch& touch);

    Ref<Camera> CameraUI;
    Ref<TouchArea> handle;  ///< Over the control, whose middle never leaves the screen.
    Vec3 grip;              ///< From the finger to the handle.
};

/// The panel on which the player lays out the mission HUD.
class UICONFIGURATOR : public Component {
public:
    static void describe(Schema& schema);

    void close();
    void reset_positions();
    void updatePositions();
    /// Stores the preset for the screen's shape, if it has one.
    void config1();

private:
    void on_enable() override { othercam->set_active(false); }

    std::vector<Ref<UIDragPosition>> uis;
    Ref<Object> othercam;
};

}  // namespace ashfall
