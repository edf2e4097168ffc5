#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Camera;
class TouchArea;
class UICONFIGURATOR;
struct Rect;
struct Touch;

/// Where a control of the mission HUD hangs, as a point of the viewport.
struct HudPlace {
    std::string_view name;
    float x = 0;
    float y = 0;
};

void save_hud_layout(std::span<const HudPlace> places);

/// A copy of a HUD control that follows a finger, and stores where it is let go. The whole control, its
/// counters too, stays on the screen and off the other controls: it stops at their edges and slides along.
class UIDragPosition : public Component {
public:
    static void describe(Schema& schema);

    void updatePos();
    /// What its pictures and words cover, in shares of the viewport.
    Rect extent() const;

    std::string ui_name;

private:
    void on_start() override;
    void follow(const Touch& touch);
    /// As much of a move, in shares of the viewport, as keeps it where it may be.
    Vec2 allowed(Vec2 move) const;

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
    /// What a control that is dragged must keep clear of: the other controls and the panel's own buttons.
    std::vector<Rect> obstacles_for(const UIDragPosition& dragged, const Camera& camera) const;

private:
    void on_enable() override { othercam->set_active(false); }

    std::vector<Ref<UIDragPosition>> uis;
    Ref<Object> othercam;
    Ref<Object> keep_clear;  ///< The panel's own buttons and words.
};

}  // namespace ashfall
