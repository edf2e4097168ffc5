/*
 * Drives a car through a list of waypoints by setting torque, steering and brakes on its two front
 * wheels, and turns the wheel models to match. Each frame the steering is worked out first, then
 * the gear, and the wheels receive both. Reaching the last waypoint ends the mission if a living
 * zombie is still aboard. Slow motion and stopping act on the body's velocities and the engine's
 * limits, so they need on_start to have found the body.
 */
#include "mission/vehicles/driven_car.h"

#include <algorithm>

#include "core/missions/mission_record.h"
#include "mission/person/person.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel.h"
#include "platform/render/particles.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

constexpr float waypoint_reach = 5;
constexpr float full_lock = 25;
constexpr float handbrake = 2000;

}  // namespace

void AICar::describe(Schema& schema) {
    Motorised::describe(schema);
    schema.field("posicionesNacimiento", &AICar::posicionesNacimiento);
    schema.field("waypointContainers", &AICar::waypointContainers);
    schema.field("FrontLeftWheel", &AICar::FrontLeftWheel);
    schema.field("FrontRightWheel", &AICar::FrontRightWheel);
    schema.field("GearRatio", &AICar::GearRatio);
    schema.field("EngineTorque", &AICar::EngineTorque);
    schema.field("MaxEngineRPM", &AICar::MaxEngineRPM);
    schema.field("MinEngineRPM", &AICar::MinEngineRPM);
    schema.field("initialWaypoint", &AICar::initialWaypoint);
    schema.field("arranca", &AICar::arranca);
}

void AICar::on_start() {
    // Path 0 leaves the car where the scene has put it.
    if (load_mission().CarPathId != 0 && !posicionesNacimiento.empty()) {
        const Object& start = *for_path(posicionesNacimiento, load_mission().CarPathId);
        object().set_position(start.position());
        object().set_rotation(start.rotation());
    }
    body = object().component<RigidBody>();
    body->set_center_of_mass({0, -1.5f, 0});  // So low that it cannot roll over.
    currentWaypoint = initialWaypoint;
    for (const Ref<Object>& branch : for_path(waypointContainers, load_mission().CarPathId)->children()) {
        // Flattens the branches into one list; the order of the visit is the order of driving.
        branch->visit([this](Object& waypoint) { waypoints.emplace_back(waypoint); });
    }
}

void AICar::on_update() {
    const bool drives = arranca && activo;
    if (drives) {
        // Drag grows with speed: at 50 it is 0.2, and the slow-motion factor of 20 raises that to
        // 4.
        body->drag = multiplier_slowmotion * length(body->velocity()) / 250;
        NavigateTowardsWaypoint();
        ShiftGears();
    }
    // Runs for a parked car too, since this is where the handbrake is put on and taken off.
    for (const Ref<Wheel>& wheel : {FrontLeftWheel, FrontRightWheel}) {
        wheel->brake_torque = drives ? 0 : handbrake;
        wheel->motor_torque = inputTorque * EngineTorque / GearRatio.at(CurrentGear);
        wheel->steer_angle = inputSteer * full_lock;
    }
}

void AICar::NavigateTowardsWaypoint() {
    Vec3 goal = waypoints.at(currentWaypoint)->position();
    // Height is levelled out, so a waypoint above or below the car does not count as further away.
    goal.y = object().position().y;
    const Vec3 ahead = object().to_local(goal);
    const Vec3 way = normalized(ahead);
    inputSteer = way.x * 3;
    // Torque falls as the steering grows. On level ground a goal with way.x 0.2 and way.z 0.98
    // gives a steer of 0.6, a wheel angle of 15 and a torque of 0.38. From a steer of 1 on, the
    // torque is a flat 0.5, so the car keeps moving through a tight turn.
    inputTorque = std::abs(inputSteer) < 1 ? way.z - std::abs(inputSteer) : 0.5f;

    // The index advances only when the waypoint is within reach, and the code below runs only when
    // that was the last one. It then goes back to 0, so a car that is still active starts the list
    // again.
    if (length(ahead) >= waypoint_reach || ++currentWaypoint < std::ssize(waypoints)) return;
    log_debug("final: {}", std::exchange(currentWaypoint, 0));
    final_trayecto();
}

void AICar::ShiftGears() {
    const float wheel_rpm = FrontLeftWheel->rpm();
    // Worked out once, from the gear in use at the start, so a change made in the loops does not
    // affect their conditions.
    const float EngineRPM = (wheel_rpm + FrontRightWheel->rpm()) / 2 * GearRatio.at(CurrentGear);
    const auto gears = static_cast<int>(GearRatio.size());
    // Up to the lowest gear that does not race, or down to the highest that does not labour.
    for (int gear = gears - 1; gear >= 0 && EngineRPM >= MaxEngineRPM; --gear) {
        // Later fits overwrite earlier ones, so the lowest index wins. With ratios 4, 2 and 1, a
        // limit of 50 and wheels at 20 rpm in gear 0, the engine turns at 80: gear 2 fits with 20,
        // then gear 1 with 40, and gear 0 does not, so gear 1 is chosen. If none fits, the gear
        // stays.
        if (wheel_rpm * GearRatio[gear] < MaxEngineRPM) CurrentGear = gear;
    }
    for (int gear = 0; gear < gears && EngineRPM <= MinEngineRPM; ++gear) {
        if (wheel_rpm * GearRatio[gear] > MinEngineRPM) CurrentGear = gear;
    }
}

void AICar::final_trayecto() {
    const auto is_alive = [](const Ref<PersonControl2>& rider) { return rider && !rider->isdead; };
    // An empty list or empty references count as nobody alive, and the mission goes on.
    if (std::none_of(zombies_subidos.begin(), zombies_subidos.end(), is_alive))
        return log_debug("NO existe zombie en el zombie!");
    log_debug("existe zombie en el coche!");
    if (const auto sniper = find_component<AutoFireCS>()) sniper->final(false);
}

void AICar::pause_car(bool pausar) {
    pausar ? body->sleep() : body->wake();
    pausar ? pause_audio() : start_audio();
}

void AICar::stop_car() {
    stop_audio();
    // From the next update on, this makes the wheels brake; clearing the velocities stops the car
    // at once.
    activo = false;
    body->set_velocity({});
    body->set_angular_velocity({});
}

void AICar::slowmotion_ON() {
    log_debug("enga a ver si quiere pararase....");
    multiplier_slowmotion = 20;
    // Saved before the slowing, for slowmotion_OFF to restore. Calls must come in pairs: a second
    // one in a row would save the slowed values.
    prev_velocity = body->velocity();
    prev_angularVelocity = body->angular_velocity();
    body->set_velocity(prev_velocity * 0.01f);
    body->set_angular_velocity(prev_angularVelocity * 0.01f);
    tune_engine(20, 5);
    slow_audio(true);
}

void AICar::slowmotion_OFF() {
    multiplier_slowmotion = 1;
    tune_engine(200, 100);
    slow_audio(false);
    if (!activo) return;  // The mission's end has stopped it in the meantime.
    body->set_velocity(prev_velocity);
    body->set_angular_velocity(prev_angularVelocity);
}

void AICar::tune_engine(float torque, float lowest_rpm) {
    // Torque and top rpm share one number, so gears change at limits that match the engine's
    // strength.
    EngineTorque = MaxEngineRPM = torque;
    MinEngineRPM = lowest_rpm;
}

void WheelControl::describe(Schema& schema) {
    schema.field("rueda", &WheelControl::rueda);
    schema.field("hasSkids", &WheelControl::hasSkids);
    schema.field("slipemision", &WheelControl::slipemision);
    schema.field("gradoskids", &WheelControl::gradoskids);
}

void WheelControl::on_update() {
    // Rolling is added to the wheel object's own rotation, and the angle is advanced afterwards
    // for the next frame. At 60 rpm and 0.02 seconds it grows by 12, and wrapping keeps it from
    // growing without end.
    object().set_rotation(rueda->object().rotation() * from_euler({RotationValue, rueda->steering(), 0}));
    RotationValue = wrap_angle(RotationValue + 10 * rueda->rpm() * delta_time());
    // The slip is signed, so its size is compared and a slide to either side raises dust. Without
    // hasSkids the emitter is not touched and may be left unset.
    if (hasSkids) slipemision->emitting = std::abs(rueda->sideways_slip()) > gradoskids;
}

}  // namespace ashfall
