/*
 * Plays a pair of paths, one for the car and one for its target, both picked by the mission's
 * CarPathId. start_car_game saves the car path's duration, and slow motion needs it, so set_slowed
 * must come later.
 */
#include "mission/vehicles/path_car.h"

#include "core/missions/mission_record.h"
#include "platform/animation/path_animator.h"

namespace ashfall {

void CarController::describe(Schema& schema) {
    Motorised::describe(schema);
    schema.field("cars_path", &CarController::cars_path);
    schema.field("cars_targets_path", &CarController::cars_targets_path);
}

PathAnimator& CarController::path() const {
    // Both lists are read with the same number, so their entries must pair up by position.
    return *for_path(cars_path, load_mission().CarPathId);
}

PathAnimator& CarController::target_path() const {
    return *for_path(cars_targets_path, load_mission().CarPathId);
}

void CarController::on_start() {
    path().object().set_active(true);
}

void CarController::start_car_game() {
    path().play();
    target_path().play();
    pathtime = path().duration;
}

void CarController::pause_car(bool activar) {
    activar ? path().pause() : path().play();
    activar ? pause_audio() : start_audio();
}

void CarController::stop_car() {
    stop_audio();
    path().stop();
}

void CarController::set_slowed(bool slowed) {
    // Both durations come from the saved one: 30 becomes 120 when slowed and returns to 30.
    path().duration = target_path().duration = pathtime * (slowed ? slow_motion_stretch : 1);
    slow_audio(slowed);
}

}  // namespace ashfall
