/*
 * Builds a camera path from a randomly chosen zombie towards the player's spawn and places a
 * marker at the position of each person. It reads the lists of `createmutantes`, so they must be
 * filled before `on_start` runs.
 */
#include "mission/cameras/zombie_flight.h"

#include "mission/controller/scene_controller.h"
#include "mission/person/person.h"
#include "platform/animation/path_animator.h"
#include "platform/math/random.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {
namespace {

void mark_all(const std::vector<Ref<PersonControl2>>& persons, const Object& pattern) {
    for (const Ref<PersonControl2>& person : persons) {
        // The patterns are switched off before this runs, so the copy is switched on once it is in
        // place.
        const Ref<Object> marker = duplicate(pattern);
        marker->set_position(person->object().position());
        marker->set_rotation(person->object().rotation());
        marker->set_active(true);
    }
}

}  // namespace

void ZombieCamPath::describe(Schema& schema) {
    schema.field("cameranimator", &ZombieCamPath::cameranimator);
    schema.field("ZombieCamTransform", &ZombieCamPath::ZombieCamTransform);
    schema.field("zombie_layer_template", &ZombieCamPath::zombie_layer_template);
    schema.field("human_layer_template", &ZombieCamPath::human_layer_template);
}

void ZombieCamPath::on_start() {
    zombie_layer_template->set_active(false);
    human_layer_template->set_active(false);
    const createmutantes& scene = *find_component<createmutantes>();
    // This return also keeps `random_element` from getting an empty list. The templates are hidden
    // by then.
    if (scene.zombiesPersonControl.empty()) return;
    mark_all(scene.zombiesPersonControl, *zombie_layer_template);
    mark_all(scene.humanPersonControl, *human_layer_template);

    Object& zombie = random_element(scene.zombiesPersonControl)->object();
    std::vector<Vec3> positions{zombie.position() + Vec3(0, 2, 5), zombie.position() + Vec3(10, 10, 0)};
    // Without `autofirecs` the path has just the two points beside the zombie.
    if (scene.autofirecs) {
        const Vec3 near_player =
            blend(zombie.position(), SpawnPlayerValues::of_mission().object().position(), 0.85f);
        // The last point lies most of the way to the spawn, at a fixed height of 5 that `axis::up`
        // then raises.
        positions.emplace_back(near_player.x, 5, near_player.z);
    }
    std::vector<BezierPath::Point> points;
    for (const Vec3& position : positions)
        points.push_back({cameranimator->object().to_local(position + axis::up)});

    ZombieCamTransform->set_position(zombie.position());
    cameranimator->look_at = zombie;
    cameranimator->path = BezierPath(std::move(points), false);
    // It waits at the start of its path.
    cameranimator->play();
    cameranimator->pause();
    // The path is already set and paused, so this second `play` sets the camera moving after the
    // delay.
    after(0.5f, "nextPoint", [this] { cameranimator->play(); });
}

}  // namespace ashfall
