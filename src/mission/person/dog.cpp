/*
 * Runs the helper dog along a zombie's route in reverse, then through its bite, its idle clip and
 * its removal. send_after copies the route and starts the movement; on_update heads for the first
 * waypoint left, or for targetOfthePerson once there are none. activatedog halts the dog and
 * starts the chain of timers that ends with its object switched off. posY holds the last ground
 * height found and is shared by steering and settling.
 */
#include "mission/person/dog.h"

#include "core/state/game_state.h"
#include "mission/person/person.h"
#include "mission/person/walking.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"

namespace ashfall {

void dogControl::describe(Schema& schema) {
    schema.field("dogcollider", &dogControl::dogcollider);
    schema.field("doganimation", &dogControl::doganimation);
    schema.field("dog_raycast", &dogControl::dog_raycast);
    schema.field("onlyRaycast", &dogControl::onlyRaycast);
}

Vec3 dogControl::starting_point(const PersonControl2& zombie) {
    if (zombie.targetOfthePerson) return zombie.targetOfthePerson->position();
    return zombie.object().position() + zombie.object().forward() * 1.2f;
}

void dogControl::send_after(const PersonControl2& zombie) {
    waypoints_intermedios.assign(zombie.waypoints_intermedios.rbegin(), zombie.waypoints_intermedios.rend());
    // The zombie itself follows its reversed waypoints: a route of A, B becomes B, A, zombie, and
    // after that the dog makes for the place where the zombie began.
    waypoints_intermedios.emplace_back(zombie.object());
    targetOfthePerson = zombie.initialpos;
    isActive = true;
}

void dogControl::on_start() {
    doganimation->play("run");
    every(1, 1.5f, "rayYaxis", &dogControl::rayYaxis);
    // Gives posY a value at once, before the first timed call.
    rayYaxis();
}

void dogControl::rayYaxis() {
    // A ray that finds no ground leaves the last height in force.
    posY = walking::ground_below(dog_raycast->position(), onlyRaycast).value_or(posY);
}

void dogControl::on_update() {
    if (!isActive || !targetOfthePerson) return;
    actualspeed = move_towards(actualspeed, targetspeed, walking::acceleration * delta_time());
    const Vec3 goal = advance_route();
    object().set_position(move_towards(object().position(), goal, delta_time() * actualspeed));
    walking::settle(object(), posY);
    walking::turn_towards(object(), goal, actualspeed);
}

Vec3 dogControl::advance_route() {
    // Objects on the route, the zombie among them, can be destroyed while the dog runs, so empty
    // references go before front() is followed.
    std::erase_if(waypoints_intermedios, [](const Ref<Object>& point) { return !point; });
    const Vec3 here = object().position();
    Vec3 goal = targetOfthePerson->position();
    if (waypoints_intermedios.empty()) {
        // The reach is compared with a squared distance, so a value of 0.25 would mean half a
        // unit. The goal was read beforehand, which lets the target be cleared here; on_update
        // then stops at its first check from the next frame on.
        if (distance_squared(here, goal) < walking::target_reach) {
            targetOfthePerson = {};
            targetspeed = 0;
        }
    } else if (distance_squared(here, waypoints_intermedios.front()->position()) < walking::waypoint_reach) {
        waypoints_intermedios.erase(waypoints_intermedios.begin());
    }
    if (!waypoints_intermedios.empty()) goal = waypoints_intermedios.front()->position();
    return {goal.x, posY, goal.z};
}

void dogControl::activatedog() {
    doganimation->play("bite");
    after(cinderwake().action_dog_time, "deactivatedog", &dogControl::deactivatedog);
    // Both must be zero, or on_update would speed the dog up again towards targetspeed during the
    // bite.
    actualspeed = targetspeed = 0;
}

void dogControl::deactivatedog() {
    dogcollider->set_enabled(false);
    irse = true;
    waypoints_intermedios.clear();
    doganimation->play_once("idle");
    delete_dog();
}

void dogControl::delete_dog() {
    isActive = false;
    actualspeed = targetspeed = 0;
    after(3, "delete_dog2", [this] { object().set_active(false); });
}

void dogControl::freeze_animation() {
    actualspeed = 0;
    isActive = false;
    doganimation->set_enabled(false);
}

void dogControl::unfreeze_animation() {
    actualspeed = targetspeed;
    isActive = true;
    doganimation->set_enabled(true);
}

// Slow motion is the player's edge over the zombies, and the dog shares it: only its clips hear of it.
void dogControl::update_speed(bool /*activate*/) {
    if (isActive && targetspeed > 0) doganimation->play();
}

}  // namespace ashfall
