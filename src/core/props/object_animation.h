#pragma once

#include <optional>
#include <string>

#include "core/props/ease_function.h"
#include "platform/scene/component.h"

namespace ashfall {

/// Moves, turns and scales a prop between set values, each of the three channels with its own time, delay
/// and easing. A channel whose time is 0 is not used. All values are local to the prop's parent.
class ObjectAnimation : public Component {
public:
    static void describe(Schema& schema);

    /// Starts every channel over; the position and the scale from this share of their time.
    void Starting(float PorcentageToStart);
    void Starting() { Starting(0); }
    void StartingAndShow();
    void Pause() { isActive = false; }
    /// Starts over, rather than going on from where it was paused.
    void Resume() { Starting(); }
    void ChangeSpeed(float newspeed) { masterspeed = newspeed; }
    /// For an event or another object to call: reaching the end does not.
    void finishedAnimation();

    float masterspeed = 1;
    Ref<Object> manualTarget;  ///< Animated in place of its own object.
    bool isActiveOnEnable = true;
    bool isActive = true;
    std::string Commentary;  ///< A note for whoever edits the scene.
    Ref<Object> obj_show_on_start;
    Ref<Object> obj_show_on_finish;

    float TimeAniPosition = 0;
    float DelayTimeAniPosition = 0;
    bool isLoopPosition = false;
    bool isOffsetPosition = true;  ///< Positions count from where the prop first stood.
    tipoEase _tipoEasePosition = tipoEase::linear;
    Curve customCurvePosition = line_to(1);
    Curve customCurvePositionX = line_to(0);
    Curve customCurvePositionY = line_to(0);
    Curve customCurvePositionZ = line_to(0);
    Vec3 initial_Position;
    Vec3 target_Position;

    float TimeAniRotating = 0;
    float DelayTimeAniRotating = 0;
    bool isRotatingAdditive = false;  ///< Spins without end in place of a timed turn.
    Vec3 rotation_add;                ///< Degrees a second about its own axes.
    bool isLoopRotation = false;
    tipoEase _tipoEaseRotating = tipoEase::linear;
    Curve customCurveRotation = line_to(1);
    Vec3 initial_rotation{1};
    Vec3 target_rotation{1};

    float TimeAniScale = 0;
    float DelayTimeAniScale = 0;
    tipoEase _tipoEase = tipoEase::linear;
    Curve customCurveScale = line_to(1);
    Vec3 initial_scale{1};
    Vec3 target_scale{1};

private:
    /// The straight line from 0 to `value` over a time of 1.
    static Curve line_to(float value);

    void on_start() override;
    void on_enable() override;
    void on_update() override;

    void start_position(float share);
    void start_rotation();
    void start_scale(float share);
    void update_position();
    void update_rotation();
    void update_scale();

    /// Moves a channel's counter on a frame. Gives the share of its time that has passed, once its delay has.
    std::optional<float> advance(float& counter, float delay, float duration) const;
    Vec3 position_on_curves(float time) const;
    void place(Vec3 position);
    Quat rotation_at(float share) const;

    bool firstime = false;  ///< The first start is behind it.
    Ref<Object> myrect;     ///< What it animates.
    Vec3 starting_position;

    bool isPositioning = false;
    bool isRotating = false;
    bool isScaling = false;
    float countertimePosition = 0;
    float countertimeRotation = 0;
    float countertimeScale = 0;
};

}  // namespace ashfall
