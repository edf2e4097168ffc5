/*
 * Hovers a helicopter round a starting point, then flies it along the path that the mission record
 * picks. on_start sets the path's duration and the hover, a timer moves the hover's target, and
 * on_update eases the body towards it. start_helicopter_game ends the hover and saves the duration
 * in pathtime. Slow motion works from that saved value, which is 0 until then, so it must come
 * after the start.
 */
#include "mission/vehicles/helicopter.h"

#include "core/missions/mission_record.h"
#include "platform/animation/path_animator.h"
#include "platform/math/random.h"

namespace ashfall {

void HelicopterController::describe(Schema& schema) {
    Motorised::describe(schema);
    schema.field("helicopter_path", &HelicopterController::helicopter_path);
    schema.field("helicopter_obj", &HelicopterController::helicopter_obj);
    schema.field("helicopter_initial_pos", &HelicopterController::helicopter_initial_pos);
    schema.field("rotor_up", &HelicopterController::rotor_up);
    schema.field("humillo", &HelicopterController::humillo);
}

PathAnimator& HelicopterController::path() const {
    return *for_path(helicopter_path, load_mission().helicopter);
}

void HelicopterController::on_start() {
    path().object().set_active(true);
    // A time of zero or less in the record leaves the duration that the path already has.
    if (load_mission().helicopterTime > 0)
        path().duration = static_cast<float>(load_mission().helicopterTime);
    if (!helicopter_initial_pos) return;

    inestable_position = helicopter_initial_pos->position();
    helicopter_obj->set_position(inestable_position);
    inestablepos = true;
    every(0.5f, 0.5f, "calcularandompos", &HelicopterController::calcularandompos);
}

// The offset is taken from the fixed starting point, not from the last target, so the hover can't
// wander off: targets stay within 1 unit on x and z and 2 on y.
void HelicopterController::calcularandompos() {
    inestable_position = helicopter_initial_pos->position() +
                         Vec3{random_float(-1, 1), random_float(-2, 2), random_float(-1, 1)};
}

void HelicopterController::on_update() {
    rotor_up->turn_by({0, -33, 0});
    if (!inestablepos) return;
    const float rocking = std::sin(1.1f * time_since_scene_load());
    helicopter_obj->set_position(blend(helicopter_obj->position(), inestable_position, 0.005f));
    // Yaw is passed through unchanged; the other two angles swing to 5 and 10 degrees, about once
    // in 5.7 seconds.
    helicopter_obj->set_euler({5 * rocking, helicopter_obj->euler().y, 10 * rocking});
}

void HelicopterController::start_helicopter_game() {
    if (humillo) humillo->set_active(false);
    inestablepos = false;
    pathtime = path().duration;
    path().play();
}

void HelicopterController::pause_helicopter(bool activar) {
    activar ? path().pause() : path().play();
    activar ? pause_audio() : start_audio();
}

void HelicopterController::stop_helicopter() {
    stop_audio();
    path().stop();
    helicopter_obj->set_active(false);
}

void HelicopterController::slowmotion_ON() {
    // Stretching the saved duration, not the current one, keeps repeated calls from adding up: 60
    // seconds becomes 240 however often this runs.
    path().duration = pathtime * slow_motion_stretch;
    slow_audio(true);
}

void HelicopterController::slowmotion_OFF() {
    path().duration = pathtime;
    slow_audio(false);
}

}  // namespace ashfall
