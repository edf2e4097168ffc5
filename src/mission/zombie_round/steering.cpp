/*
 * Moves the player's zombie by joystick, with a timed run and a ragdoll flight on top. Each frame
 * read_stick sets the speed and the sideways pull, then on_update turns the body, lets
 * round_obstacles trim the step and eases the height towards posY. booster raises the speed that
 * read_stick picks until check_booster has counted the time down. activaTrampa hands the body to
 * physics through activaBody, which halts on_update until DesactivaBody takes it back.
 */
#include "mission/person/person_animation.h"
#include "mission/person/walking.h"
#include "mission/zombie_round/player_zombie.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/physics/queries.h"
#include "platform/ui/joystick.h"

namespace ashfall {
namespace {

namespace parameter = person_animation::parameter;

constexpr float walking_speed = 3;
constexpr float running_speed = 4.5f;
constexpr float stick_dead_zone = 0.2f;
/// It heads for a point this far ahead and `offsetMove` to the side, which makes a turn of each frame.
constexpr float steering_reach = 10;
constexpr float ground_follow_rate = 10;
constexpr int boost_seconds = 10;
const Vec3 camera_point{0, 2.415f, 0};

}  // namespace

void ZombieMultiplayerControl::rayYaxis() {
    // With no ground below, the last known height stays in force.
    posY = walking::ground_below(object().position(), onlyRaycast).value_or(posY);
}

void ZombieMultiplayerControl::on_update() {
    if (!isPlaying || estamordiendo || isDead || isRigidbodyActivated) return;
    read_stick();
    if (avanzar) {
        // The turn comes before the step, so the step follows the new heading. A stick fully to
        // one side gives an offsetMove of 0.4, and 0.4 across 10 ahead is about 2.3 degrees.
        object().set_rotation(
            look_rotation(object().forward() * steering_reach + object().right() * offsetMove));
        Vec3 position =
            object().position() + round_obstacles(object().forward() * (actualspeed * delta_time()));
        position.y = blend(position.y, posY, delta_time() * ground_follow_rate);
        object().set_position(position);
    }
    const bool shambles = avanzar && !esta_corriendo;
    if (shambles) anim->speed = 1.5f;
    anim->set_float(parameter::speed, shambles ? std::min(actualspeed, 1.5f) : actualspeed);
}

void ZombieMultiplayerControl::read_stick() {
    const Vec2 stick = myjoystick->position();
    avanzar = stick != Vec2();
    // Pulling back gives speed 0 but still counts as avanzar, so the zombie can turn on the spot.
    actualspeed = std::max(0.0f, stick.y * (esta_corriendo ? running_speed : walking_speed));
    // Subtracting the clamped part avoids a jump at the edge of the dead zone: 0.2 gives 0, 0.6
    // gives 0.2 and 1 gives 0.4.
    offsetMove = (stick.x - glm::clamp(stick.x, -stick_dead_zone, stick_dead_zone)) * 0.5f;
}

Vec3 ZombieMultiplayerControl::round_obstacles(Vec3 step) const {
    constexpr float girth = 0.3f;
    const Vec3 waist = object().position() + axis::up * 0.8f;
    // The second pass tests the step that the first one bent along a wall. A step of zero has no
    // direction to cast in, so it ends the loop.
    for (int attempt = 0; attempt < 2 && step != Vec3(); ++attempt) {
        const auto wall = sphere_cast({waist, normalized(step)}, girth, length(step) + 0.05f, onlyRaycast);
        if (!wall) return step;
        const Vec3 away = normalized(wall->normal * Vec3(1, 0, 1));
        // Heading into the wall makes the dot product negative, so this takes out that part of the
        // step and 1% more: 0.05 straight at a wall becomes 0.0005 away from it.
        step -= away * (1.01f * dot(step, away));
    }
    // Blocked twice, as in a corner, the zombie stays where it is.
    return {};
}

void ZombieMultiplayerControl::booster() {
    if (std::exchange(esta_corriendo, true)) {
        tiempo_booster += 5;
        return;
    }
    tiempo_booster = boost_seconds;
    // A bite ends a run but not its countdown, and two at once would halve the next boost.
    cancel("check_booster");
    every(1, 1, "check_booster", &ZombieMultiplayerControl::check_booster);
}

void ZombieMultiplayerControl::check_booster() {
    // Called once a second: a boost of 10 ends on the tenth call, and each pick-up during the run
    // adds five more.
    if (--tiempo_booster >= 1) return;
    cancel("check_booster");
    esta_corriendo = false;
}

void ZombieMultiplayerControl::activaTrampa(Vec3 direction, float multiplier, float desviacion) {
    const Vec3 stray = Vec3{random_float(-1, 1), random_float(-1, 1), random_float(-1, 1)} * desviacion;
    activaBody(direction * multiplier + stray, centro, centro->position());
    // on_update returns before read_stick while the ragdoll is active, so the walking state has to
    // be cleared here.
    avanzar = false;
    anim->set_float(parameter::speed, actualspeed = 0);
    after(multiplier >= 5 ? 6 : 5, "DesactivaBody", &ZombieMultiplayerControl::DesactivaBody);
}

void ZombieMultiplayerControl::activaBody(Vec3 fuerza, const Ref<Object>& objeto, Vec3 punto) {
    // A body already in flight gets no second impulse.
    if (std::exchange(isRigidbodyActivated, true)) return;
    targetCam->set_parent(centro);
    if (myzombierigidbodys.empty()) {
        myzombierigidbodys = build_ragdoll(ragdoll(), object().forward());
    }
    // Bodies must leave the kinematic state first, because a kinematic body does not respond to
    // impulses.
    for (const Ref<RigidBody>& body : myzombierigidbodys) body->set_kinematic(false);
    if (const auto body = objeto->component<RigidBody>()) body->add_impulse_at(fuerza * 35.0f, punto);
    anim->set_enabled(false);
    updateprogressbar();
}

void ZombieMultiplayerControl::DesactivaBody() {
    // A dead zombie stays a ragdoll with the flag still up. If several throws have set timers, the
    // first one clears the flag and the rest return here.
    if (isDead || !std::exchange(isRigidbodyActivated, false)) return;
    for (const Ref<RigidBody>& body : myzombierigidbodys) body->set_kinematic(true);
    object().set_position(centro->position() - axis::up * 0.25f);
    // posY still belongs to the place of the throw, and on_update would pull the body towards that
    // height.
    rayYaxis();
    targetCam->attach_to(object());
    targetCam->set_local_position(camera_point);
    targetCam->set_local_rotation({});

    anim->set_enabled(true);
    anim->set_trigger(parameter::lie_down);
    anim->set_trigger(parameter::get_up);
    updateprogressbar();
}

}  // namespace ashfall
