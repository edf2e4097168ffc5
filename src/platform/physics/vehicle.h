#pragma once

#include <memory>
#include <vector>

#include "platform/physics/simulation.h"
#include "platform/physics/wheel.h"

namespace ashfall {

/// Carries a body on its wheels, each of which feels for the road with a ray.
class Vehicle : public btVehicleRaycaster {
public:
    /// Null for a body without wheels.
    static std::unique_ptr<Vehicle> for_wheels_of(SimulatedBody& body, Simulation& simulation);

    Vehicle(SimulatedBody& body, Simulation& simulation, std::vector<Ref<Wheel>> wheels);

    bool is_driven() const;
    void step(float seconds);

private:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    void fit(const Wheel& wheel);
    void read_back(Wheel& wheel, const btWheelInfo& state) const;
    /// How far the car's weight presses a spring in.
    float sag(const Wheel& wheel) const;

    SimulatedBody& body_;
    Simulation& simulation_;
    std::vector<Ref<Wheel>> wheels_;
    btRaycastVehicle chassis_;
};

}  // namespace ashfall
