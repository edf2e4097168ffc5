/*
 * Turns models in the menu by touch. MainMenuGirlController follows a drag that began on the
 * avatar and, when the finger lifts while still moving, passes the last movement to
 * MainMenuAvatar, whose spin routine carries on and slows down. Each new push or drag first
 * cancels the running spin through ClearVelocity. SwipeRotationPlayer is independent of both and
 * steers its object straight from the fingers.
 */
#include "frontend/menu/avatar.h"

#include <algorithm>
#include <cmath>

#include "core/state/game_state.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace ashfall {
namespace {

constexpr float steepest_pitch = 80;
/// A finger that has rested for so many seconds when it lifts gives no push.
constexpr float longest_rest = 0.1f;

}  // namespace

void MainMenuAvatar::describe(Schema& schema) {
    schema.field("Model", &MainMenuAvatar::Model);
    schema.field("Anim", &MainMenuAvatar::Anim);
}

void MainMenuAvatar::AddAngularImpulse(float impulse) {
    // Worked out before ClearVelocity zeroes the current speed, so pushes add up: 30 plus 25 makes
    // 55, which is held to 40.
    const float speed = std::clamp(currentAngular + impulse, -MAX_ANGULAR_VELOCITY, MAX_ANGULAR_VELOCITY);
    ClearVelocity();
    run(spin(speed));
}

void MainMenuAvatar::ClearVelocity() {
    stop_all_routines();
    currentAngular = 0;
}

Routine MainMenuAvatar::spin(float speed) {
    // The speed falls evenly to zero: a push of 40 lasts 4 seconds and is down to 30 after the
    // first. A speed of 0 gives no duration, so the loop and its division are skipped.
    const float duration = std::abs(speed / ANGULAR_DRAG);
    float remaining = duration;
    currentAngular = speed;
    while (remaining > 0) {
        Model->turn_by({0, currentAngular * delta_time(), 0});
        remaining -= delta_time();
        currentAngular = speed * clamp01(remaining / duration);
        co_await next_frame();
    }
}

void MainMenuGirlController::describe(Schema& schema) {
    schema.field("pawn", &MainMenuGirlController::pawn);
    schema.field("DragArea", &MainMenuGirlController::DragArea);
}

void MainMenuGirlController::on_start() {
    input().gestures.dragged.connect(*this, &MainMenuGirlController::on_drag);
}

bool MainMenuGirlController::is_on_avatar(Vec2 screen_point) const {
    const Ref<Camera> camera = Camera::main();
    if (!DragArea || !camera) return false;
    const Object& area = DragArea->object();
    const float depth = camera->world_to_screen(area.position()).z;
    // The touch is projected to the depth of the area and compared in the area's own space, so its
    // position and rotation need no separate handling. Depth itself is not compared.
    const Vec3 offset = area.to_local(camera->screen_to_world({screen_point, depth})) - DragArea->center();
    return std::abs(offset.x) <= DragArea->size().x / 2 && std::abs(offset.y) <= DragArea->size().y / 2;
}

void MainMenuGirlController::on_drag(const Drag& drag) {
    if (drag.phase == Phase::started) valid = is_on_avatar(drag.start);
    // A window that opens during a drag ends it for good; closing the window does not revive it.
    if (cinderwake().is_ui_window_opened) valid = false;
    if (!valid) return;
    if (drag.phase == Phase::ended) {
        // The minus makes the spin continue the way the finger went. With a step of 0.02 seconds,
        // 10 pixels give 500, which AddAngularImpulse cuts to 40.
        if (std::abs(last_move) >= MIN_DRAG_MOVE && real_time() - last_move_time < longest_rest)
            pawn->AddAngularImpulse(-last_move / fixed_step_seconds);
        valid = false;
        return;
    }
    last_move = drag.delta.x;
    last_move_time = real_time();
    // Otherwise a spin still running would turn her against the finger.
    pawn->ClearVelocity();
    pawn->object().turn_by({0, std::clamp(-drag.delta.x, -MAX_ROTATION_ANGLE, MAX_ROTATION_ANGLE), 0});
}

void SwipeRotationPlayer::describe(Schema& schema) {
    schema.field("player", &SwipeRotationPlayer::player);
    schema.field("rotateSpeed", &SwipeRotationPlayer::rotateSpeed);
    schema.field("invertPitch", &SwipeRotationPlayer::invertPitch);
}

void SwipeRotationPlayer::on_start() {
    const Vec3 angles = player->euler();
    // Brings the angle into the range from -180 to 180. A pitch of 350 becomes -10; left as it
    // was, the first clamp would throw it to 80.
    pitch = std::remainder(angles.x, 360.0f);
    yaw = angles.y;
}

// The mouse is a finger too.
void SwipeRotationPlayer::on_update() {
    for (const Finger& finger : input().fingers()) {
        const Vec2 turn = finger.frame_delta * (delta_time() * rotateSpeed * static_cast<float>(invertPitch));
        // Pitch moves at half the rate of yaw and stops short of the vertical.
        pitch = std::clamp(pitch - turn.y / 2, -steepest_pitch, steepest_pitch);
        yaw += turn.x;
        player->set_euler({pitch, yaw, 0});
    }
}

}  // namespace ashfall
