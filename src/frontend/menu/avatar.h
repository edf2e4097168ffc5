#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Animator;
class BoxCollider;
struct Drag;

/// The sniper who stands in the main menu. Given a push, she turns on and slows to a stop.
class MainMenuAvatar : public Component {
public:
    static constexpr float MAX_ANGULAR_VELOCITY = 40;  ///< Degrees a second.
    static constexpr float ANGULAR_DRAG = 10;

    static void describe(Schema& schema);

    void AddAngularImpulse(float impulse);
    void ClearVelocity();

    float currentAngular = 0;
    Ref<Object> Model;
    Ref<Animator> Anim;

private:
    Routine spin(float speed);
};

/// Turns the avatar with a drag that starts on her.
class MainMenuGirlController : public Component {
public:
    static constexpr float MAX_ROTATION_ANGLE = 100;
    static constexpr float MIN_DRAG_MOVE = 10;  ///< The pixels of a last movement that leaves her spinning.

    static void describe(Schema& schema);

private:
    void on_start() override;
    void on_drag(const Drag& drag);
    bool is_on_avatar(Vec2 screen_point) const;

    Ref<MainMenuAvatar> pawn;
    Ref<BoxCollider> DragArea;
    float last_move = 0;
    float last_move_time = 0;
    bool valid = false;  ///< This drag started on the avatar.
};

/// Pitches and turns an object with every finger that moves, wherever it is.
class SwipeRotationPlayer : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    void on_update() override;

    Ref<Object> player;
    float rotateSpeed = 100;
    int invertPitch = 1;
    float pitch = 0;
    float yaw = 0;
};

}  // namespace ashfall
