#include "mission/person/person.h"
#include "mission/person/person_animation.h"
#include "mission/person/walking.h"
#include "platform/animation/animator.h"

namespace ashfall {
namespace {

// Four times walking::acceleration: from speed 1 a human stops in half a second, a zombie in two.
constexpr float human_braking = 2;
constexpr float kill_camera_reach_squared = 15;

}  // namespace

void PersonControl2::rayYaxis() {
    // A probe without a result keeps the last known height, so a gap in the ground does not drop
    // the person.
    posY = walking::ground_below(object().position(), onlyRaycast).value_or(posY);
}

void PersonControl2::follow_link() {
    if (!linkMovementBool || !linkMovementTransform) return;
    object().set_position(linkMovementTransform->position());
    if (linkRotationBool) object().set_rotation(linkMovementTransform->rotation());
}

void PersonControl2::ramp_speed() {
    const float rate = ishuman && targetspeed <= 0 ? human_braking : walking::acceleration;
    actualspeed = move_towards(actualspeed, targetspeed, rate * delta_time());
    anim->set_float(person_animation::parameter::speed, actualspeed);
}

void PersonControl2::walk() {
    Object& walker = islinktobarco ? *barcotransf : object();
    if (!targetOfthePerson || isdead) {
        // With no route left, or dead, the person is no longer between spawns, so the kill camera
        // is allowed at any distance.
        activar_cam_muerte = true;
        if (islinktobarco) object().set_position(walker.position());
        return;
    }

    // May clear targetOfthePerson on arrival, so the rest of this step uses the returned goal and
    // not the target.
    const Vec3 goal = advance_route(walker.position());
    walker.set_position(
        move_towards(walker.position(), goal, delta_time() * actualspeed * multiplier_speed_transform));
    if (!islinktobarco) {
        walking::settle(walker, posY);
        walking::turn_towards(walker, goal, actualspeed);
        return;
    }
    // On deck it keeps its heading as the boat carries it past the goal.
    if (!std::exchange(is_linkbarco_rotation, true)) walker.look_at(goal);
    object().set_position(walker.position());
    object().set_rotation(walker.rotation());
}

// Reach is tested on the full distance, height included, but the goal returned lies at posY, so
// the steps do not climb towards a raised point.
Vec3 PersonControl2::advance_route(Vec3 walker) {
    Vec3 goal = targetOfthePerson->position();
    if (waypoints_intermedios.empty()) {
        sqrDistmax = distance_squared(walker, goal);
        if (sqrDistmax < walking::target_reach) {
            actual_spawnID = spawnIDs.back();
            targetOfthePerson = {};
            targetspeed = 0;
        }
    } else {
        sqrDistmax = distance_squared(walker, waypoints_intermedios.front()->position());
        if (sqrDistmax < walking::waypoint_reach) pass_waypoint();
    }

    // Until the first waypoint is passed, the camera's distance is measured from the start. Being
    // 3 units away gives 9, which is under 15 and near enough; 4 units gives 16, which is not.
    if (spawnIDs.front() == initial_spawnID) sqrDistmax = distance_squared(walker, initialpos->position());
    activar_cam_muerte = sqrDistmax < kill_camera_reach_squared;

    if (!waypoints_intermedios.empty()) goal = waypoints_intermedios.front()->position();
    return {goal.x, posY, goal.z};
}

// Needs a wait time for the waypoint and a spawn number left after the erasure. The wait is read
// first, because erasing shifts the next one to the front.
void PersonControl2::pass_waypoint() {
    if (waittimes.front() > 0) hold_still(waittimes.front());
    waypoints_intermedios.erase(waypoints_intermedios.begin());
    waittimes.erase(waittimes.begin());
    spawnIDs.erase(spawnIDs.begin());
    actual_spawnID = spawnIDs.front();
    is_linkbarco_rotation = false;
}

void PersonControl2::hold_still(float seconds) {
    run(DelaySpeed(0, targetspeed, seconds));
}

Routine PersonControl2::DelaySpeed(float initialspeed, float finalspeed, float timetowait) {
    // A second wait during the first is dropped; it would have taken the 0 set here as the speed
    // to return to.
    if (iswaittime) co_return;
    anim->reset_trigger(person_animation::parameter::scream);
    iswaittime = true;
    targetspeed = initialspeed;
    co_await wait(timetowait);
    iswaittime = false;
    // Someone killed while waiting must not set off again.
    if (!isdead && damage < damage_objetive) targetspeed = finalspeed;
}

}  // namespace ashfall
