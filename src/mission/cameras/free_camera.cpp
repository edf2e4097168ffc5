/*
 * Slides the camera sideways on each update by the direction kept in `ismove`, and turns it as a
 * finger drags. The button messages set that direction, which holds until another one changes it.
 */
#include "mission/cameras/free_camera.h"

#include "core/state/game_state.h"
#include "platform/input/input.h"

namespace ashfall {

void CameraMove::describe(Schema& schema) {
    schema.message("StartMoveLeft", &CameraMove::StartMoveLeft);
    schema.message("StartMoveRight", &CameraMove::StartMoveRight);
    schema.message("StopMove", &CameraMove::StopMove);
}

void CameraMove::on_create() {
    input().finger_down.connect(*this, &CameraMove::OnFingerDown);
    input().finger_moved.connect(*this, &CameraMove::OnFingerMove);
}

void CameraMove::on_update() {
    object().move_by(axis::right * (0.1f * static_cast<float>(ismove)));
}

void CameraMove::OnFingerDown(const Finger& finger) {
    initialpos = finger.start;
    log_debug("finger:({}, {})", initialpos.x, initialpos.y);
}

void CameraMove::OnFingerMove(Phase phase, const Finger& finger) {
    if (phase != Phase::updated || !is_live()) return;
    // A drag of 10 turns the camera by 2, or by 0.25 when zoomed in.
    const Vec2 turn = finger.delta * (cinderwake().iszoom ? 0.025f : 0.2f);
    object().turn_by({-turn.y, turn.x, 0});
    // Multiplying by zero drops the roll that combined turns build up.
    object().set_euler(object().euler() * Vec3(1, 1, 0));
}

}  // namespace ashfall
