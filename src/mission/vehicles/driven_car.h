#pragma once

#include "mission/vehicles/motorised.h"

namespace ashfall {

class Particles;
class PersonControl2;
class RigidBody;
class Wheel;

/// A car that steers itself through waypoints with zombies riding on it. The mission is lost when it
/// gets to the end with one of them alive.
class AICar : public Motorised {
public:
    static void describe(Schema& schema);

    void start_car_game() { activo = true; }
    void pause_car(bool pausar);
    void stop_car();
    void slowmotion_ON();
    void slowmotion_OFF();

    bool activo = false;
    std::vector<Ref<PersonControl2>> zombies_subidos;

private:
    void on_start() override;
    void on_update() override;
    void NavigateTowardsWaypoint();
    void ShiftGears();
    void final_trayecto();
    void tune_engine(float torque, float lowest_rpm);

    std::vector<Ref<Object>> posicionesNacimiento;  // For each path.
    std::vector<Ref<Object>> waypointContainers;
    Ref<Wheel> FrontLeftWheel, FrontRightWheel;
    std::vector<float> GearRatio;
    float EngineTorque = 50;
    float MaxEngineRPM = 50;
    float MinEngineRPM = 25;
    int initialWaypoint = 0;
    bool arranca = true;

    Ref<RigidBody> body;
    std::vector<Ref<Object>> waypoints;
    int currentWaypoint = 0;
    int CurrentGear = 0;
    float inputSteer = 0;
    float inputTorque = 0;
    float multiplier_slowmotion = 1;
    Vec3 prev_velocity;
    Vec3 prev_angularVelocity;
};

/// Turns a wheel's model with the wheel, and raises dust when it skids.
class WheelControl : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_update() override;

    Ref<Wheel> rueda;
    Ref<Particles> slipemision;
    bool hasSkids = false;
    float gradoskids = 2;
    float RotationValue = 0;
};

}  // namespace ashfall
