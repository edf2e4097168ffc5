/*
 * Drives a car body with Bullet's raycast vehicle. Each live wheel below the body gets a Bullet
 * wheel of the same index, and a step copies steering, motor and brake into these, lets Bullet
 * move the car, and reads contact, speed and spring length back. The class is also the raycaster
 * that it hands to the chassis, so Bullet's rays for the road arrive in castRay.
 */
#include "platform/physics/vehicle.h"

#include <algorithm>

namespace ashfall {
namespace {

/// The share of its load that holds back a coasting wheel, so that a car left alone comes to rest.
constexpr float rolling_resistance = 0.04f;
/// Of the damping at which a spring would just stop bouncing.
constexpr float damping_share = 0.35f;

}  // namespace

std::unique_ptr<Vehicle> Vehicle::for_wheels_of(SimulatedBody& body, Simulation& simulation) {
    auto wheels = body.owner().object().components_in_children<Wheel>();
    std::erase_if(wheels, [](const Ref<Wheel>& wheel) { return !wheel->is_live(); });
    return wheels.empty() ? nullptr : std::make_unique<Vehicle>(body, simulation, std::move(wheels));
}

Vehicle::Vehicle(SimulatedBody& body, Simulation& simulation, std::vector<Ref<Wheel>> wheels)
    : body_(body), simulation_(simulation), wheels_(std::move(wheels)), chassis_({}, &body, this) {
    chassis_.setCoordinateSystem(0, 1, 2);
    for (const Ref<Wheel>& wheel : wheels_) fit(*wheel);
}

float Vehicle::sag(const Wheel& wheel) const {
    // Bullet scales spring force by the body's mass, so the mass cancels out. With gravity at 9.8,
    // stiffness 40 and four wheels, this is 9.8 / 160, about 0.06.
    return gravity_acceleration / (wheel.stiffness * static_cast<float>(wheels_.size()));
}

void Vehicle::fit(const Wheel& wheel) {
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = wheel.stiffness;
    // Twice the root of the stiffness is critical damping; for stiffness 40 that is 12.6, of which
    // 0.35 leaves 4.4.
    tuning.m_suspensionCompression = tuning.m_suspensionDamping =
        damping_share * 2 * std::sqrt(wheel.stiffness);
    tuning.m_maxSuspensionTravelCm = wheel.travel * 100;
    tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;
    tuning.m_frictionSlip = wheel.grip;

    const btVector3 hub = body_.getWorldTransform().invXform(to_bullet(wheel.object().position()));
    // The spring hangs down from here and is as long as the travel when free. With travel 0.3 and
    // sag 0.06 the mount sits 0.24 above the hub, just the length of the loaded spring, so a
    // standing car rests where its wheels were placed.
    const btVector3 mount = hub + btVector3(0, wheel.travel - sag(wheel), 0);
    chassis_.addWheel(mount, {0, -1, 0}, {-1, 0, 0}, wheel.travel, wheel.radius, tuning, hub.z() > 0);
}

bool Vehicle::is_driven() const {
    return std::ranges::any_of(
        wheels_, [](const Ref<Wheel>& wheel) { return wheel->torque() != 0 && wheel->brake_torque == 0; });
}

void Vehicle::step(float seconds) {
    for (int index = 0; index < chassis_.getNumWheels(); ++index) {
        const Wheel& wheel = *wheels_[index];
        btWheelInfo& state = chassis_.getWheelInfo(index);
        state.m_steering = radians(wheel.steering());
        state.m_engineForce = wheel.brake_torque > 0 ? 0 : wheel.torque() / wheel.radius;
        const float load = body_.getMass() * gravity_acceleration / static_cast<float>(wheels_.size());
        // Bullet takes the engine as a force but the brake as an impulse, hence the seconds.
        state.m_brake =
            (wheel.brake_torque / wheel.radius + (is_driven() ? 0 : rolling_resistance * load)) * seconds;
    }
    chassis_.updateVehicle(seconds);
    for (int index = 0; index < chassis_.getNumWheels(); ++index) {
        read_back(*wheels_[index], chassis_.getWheelInfo(index));
    }
}

void Vehicle::read_back(Wheel& wheel, const btWheelInfo& state) const {
    const btWheelInfo::RaycastInfo& contact = state.m_raycastInfo;
    // Turned with the steering, so that z is the way the wheel rolls and x is its side.
    const Quat heading = from_bullet(body_.getOrientation()) * turn_about(axis::up, wheel.steering());
    const btVector3 arm = contact.m_hardPointWS - body_.getCenterOfMassPosition();
    const Vec3 motion = inverse(heading) * from_bullet(body_.getVelocityInLocalPoint(arm));

    wheel.grounded_ = contact.m_isInContact;
    // Taken from the body's speed at the mount: at radius 0.4, 10 units a second make about 239
    // turns a minute, even with the brake on.
    wheel.rpm_ = motion.z / (SIMD_2_PI * wheel.radius) * 60;
    wheel.sideways_slip_ = contact.m_isInContact ? motion.x : 0;
    // 0 when the spring carries its usual load, positive when it is pressed in further.
    wheel.lift_ = wheel.travel - sag(wheel) - contact.m_suspensionLength;
}

void* Vehicle::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const float reach = from.distance(to);
    const auto hit = simulation_.cast_at_obstacles(body_, {from_bullet(from), from_bullet(to - from)}, reach);
    if (!hit) return nullptr;
    result.m_hitPointInWorld = to_bullet(hit->point);
    result.m_hitNormalInWorld = to_bullet(hit->normal);
    result.m_distFraction = hit->distance / reach;
    return hit->collider.get();
}

}  // namespace ashfall
