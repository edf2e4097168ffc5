#include "weapon/controller/finger_manager.h"

#include "platform/input/input.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

/// A step of this many pixels is a touch screen mistaking one finger for another.
constexpr float implausible_step = 90;

}  // namespace

void FingerManager::on_create() {
    input().finger_moved.connect(*this, &FingerManager::OnFingerMove);
}

void FingerManager::OnFingerMove(Phase phase, const Finger& finger) {
    if (!myautofire) return;
    if (phase == Phase::ended) {
        myautofire->drag = {};
        myautofire->is_scroll_zooming = false;
    } else if (phase == Phase::updated && !myautofire->is_scroll_zooming &&
               std::abs(finger.delta.x) < implausible_step) {
        myautofire->drag += finger.delta;
    }
}

}  // namespace ashfall
