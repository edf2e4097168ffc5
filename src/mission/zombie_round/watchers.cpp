/*
 * Holds two observers of the zombie's round: a human's alarm and the camera. The alarm turns
 * distance and facing into a level each frame, lights that many warnings and calls the sniper from
 * level 3. When its human dies it reports the bite once and stays dark. The camera swings behind a
 * heading and shortens its boom where a wall is in the way.
 */
#include "mission/zombie_round/watchers.h"

#include <algorithm>

#include "mission/person/person.h"
#include "mission/zombie_round/player_zombie.h"
#include "platform/base/log.h"
#include "platform/physics/queries.h"

namespace ashfall {
namespace {

/// Each distance that the zombie is within raises the alarm by one.
constexpr std::array seen_within{20.0f, 15.0f, 10.0f, 8.0f};
// No gap is below 0, so a zombie that is only heard raises the alarm to 3 at most.
constexpr std::array heard_within{5.0f, 4.0f, 3.0f, 0.0f};

}  // namespace

void BeZombieDetectorHuman::on_start() {
    show_level(0);
    myzombieControl = find_component<ZombieMultiplayerControl>();
    log_debug("ENCONTRADO CONTROL{}", myzombieControl->object().name());
    myhumancontrol->beZombieAddRadarMaterial();
}

void BeZombieDetectorHuman::on_update() {
    if (myhumancontrol->isdead) {
        // The exchange lets the death be reported once, although this branch runs on every later
        // frame.
        if (!std::exchange(isDead, true)) myzombieControl->humano_mordido();
        return show_level(0);
    }
    const Vec3 way = myzombieControl->object().position() - object().position();
    const float gap = length(way);
    // The value grows with distance and stops at 0.5, which is reached 25 units away.
    myhumancontrol->beZombieRadarMaterialAt(std::min(gap * 0.02f, 0.5f));

    // A cosine above 0.1 means within about 84 degrees of straight ahead. A gap of 9 in front
    // counts 20, 15 and 10, giving level 3; the same gap behind gives 0.
    const auto& limits = dot(object().forward(), normalized(way)) > 0.1f ? seen_within : heard_within;
    show_level(static_cast<int>(
        std::count_if(limits.begin(), limits.end(), [gap](float limit) { return gap < limit; })));
    // This repeats on each frame that the level holds, not only when it rises.
    if (level_warning >= calls_sniper) myzombieControl->activarFrancotirador();
}

void BeZombieDetectorHuman::show_level(int level) {
    level_warning = level;
    for (int i = 0; i < std::ssize(warnings); ++i) warnings[i]->set_active(i < level);
}

void ChaseCamera::describe(Schema& schema) {
    schema.field("target", &ChaseCamera::target);
    schema.field("heading", &ChaseCamera::heading);
    schema.field("offset", &ChaseCamera::offset);
    schema.field("walls", &ChaseCamera::walls);
}

void ChaseCamera::on_start() {
    // A whole second gives the blend a share of 6, where a frame at 60 a second gives 0.1.
    follow(1);
}

void ChaseCamera::follow(float seconds) {
    constexpr float swing_rate = 6;
    turn = blend(turn, heading->rotation(), seconds * swing_rate);
    const Ray boom{target->position(), normalized(turn * offset)};
    // Casting a sphere instead of a ray keeps the camera's centre 0.3 off the wall.
    const auto wall = sphere_cast(boom, 0.3f, length(offset), walls);
    object().set_position(boom.at(wall ? wall->distance : length(offset)));
    object().set_rotation(look_rotation(-boom.direction));
}

}  // namespace ashfall
