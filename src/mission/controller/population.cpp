/*
 * Fills a mission scene with people and dogs. recopilate_spawns numbers the map's spawn points,
 * then start_paso2 takes the mission's persons in turn through checked_person, spawn_person and
 * lay_route, whose routes refer to those points by index, so the points must be gathered first.
 * Humans and dogs are listed side by side with their warning signs, and a change to one list must
 * be made to the other at the same index. Zombies leave an estimated arrival time, from which
 * create_zombies_MAX_time takes the longest.
 */
#include <algorithm>

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "mission/controller/scene_controller.h"
#include "mission/person/bodies.h"
#include "mission/person/dog.h"
#include "mission/person/links.h"
#include "mission/person/person.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "services/metrics.h"

namespace ashfall {
namespace {

/// The damage that kills a person. A player whose weapon misses the recommendations pays for it here.
float lethal_damage(const Body& body) {
    // Toughness scales with the mission's recommended power, so the same body takes more to kill
    // in a stronger mission.
    float damage =
        body.toughness * load_mission().mission_recomended_power * cinderwake().factor_damage_objetive;
    if (load_mission().mission_type == MissionType::special &&
        (load_mission().helicopter > 0 || load_mission().mission_zombies_objetive > 2)) {
        damage *= cinderwake().multiplicador_potencia_misionessecundarias;
    }
    // The penalty is a quarter of the power gap plus 5 for each missed requirement: recommended
    // 100, selected 60 and 2 missed add 10 + 10 = 20. A weapon above the recommended power makes
    // the first part negative.
    if (const int missed = cinderwake().not_recomended_requeriments_weapon; missed > 0) {
        damage +=
            (load_mission().mission_recomended_power - weapons_manager().selected_actual_power) * 0.25f +
            static_cast<float>(missed) * 5;
    }
    return damage;
}

// Adds up the walk from start through the waypoints to the target, so lay_route must have filled
// the person first. A way of 22 at speed 2 takes 22 / 2.2 = 10; delays of 3 make it 13, and a
// turning person needs 15.5.
float seconds_to_target(const PersonControl2& zombie, const MissionPerson& line) {
    constexpr float standing_still = 50;
    // A speed of zero would divide by zero below, so such a person gets a fixed time.
    if (line.speed == 0) return standing_still;

    std::vector<Ref<Object>> points = zombie.waypoints_intermedios;
    if (zombie.targetOfthePerson) points.push_back(zombie.targetOfthePerson);
    float way = 0;
    Vec3 here = zombie.initialpos->position();
    for (const Ref<Object>& point : points)
        way += distance(std::exchange(here, point->position()), point->position());

    const float waits = line.waits[0] + line.waits[1] + line.waits[2] + line.rise_delay + line.walk_delay;
    return way / (line.speed * 1.1f) + waits + (line.kind == PersonKind::turning ? 2.5f : 0);
}

void begin_metrics() {
    // The reset comes before the mission's values are written, so that it cannot wipe them.
    metricas().checkpath();
    metricas().resetall();
    metricas().played_region = load_mission().mission_map;
    metricas().played_type_mission = load_mission().mission_type;
    metricas().played_tiempo_inicial = game_time();
    metricas().played_mission_number = load_mission().number_mission;
}

}  // namespace

void createmutantes::recopilate_spawns() {
    const Ref<Object> container = find_object("spawns");
    const std::vector<Ref<Object>> points = container->children();
    // The order of the children gives each point its index, which is the number that mission lines
    // use. Reordering them in the scene would send people elsewhere.
    spawns.assign(points.begin(), points.end());
    // A point on a boat could not keep up with it from inside the hidden container.
    for (const Ref<Object>& point : points) {
        // Detaching changes the container's children, so the loop runs over the copy taken above.
        // It must also come before the container is switched off.
        if (point->component<SpawnLinkMove>()) point->set_parent({});
    }
    container->set_active(false);
}

void createmutantes::start_paso2() {
    for (int id = 0; id < load_mission().person_count(); ++id) spawn_person(id);
    cinderwake().status_game = GameStatus::setting_up;
    if (load_mission().helicopter > 0 && HelicopterMaster) HelicopterMaster->set_active(true);
    if (load_mission().CarPathId > 0 && CarControllerMaster) CarControllerMaster->set_active(true);
    begin_metrics();
    if (!cinderwake().MODE_CUTSCENE) start_music();
}

// A missing start drops the person, while a missing target or waypoint becomes 0, which lay_route
// reads as none. On a map with points 0 to 9, a line from 3 to 12 keeps its start and loses its
// target. As a start, 0 is a real point.
std::optional<MissionPerson> createmutantes::checked_person(int id) const {
    const auto exists = [&](int spawn) {
        if (!spawns.has_index(spawn))
            log_error("person{} names the spawn point {}, which this map lacks", id, spawn);
        return spawns.has_index(spawn);
    };
    // This is a copy, so the corrections below do not reach the mission record.
    MissionPerson line = load_mission().person(id);
    if (!exists(line.start)) return std::nullopt;
    if (!exists(line.target)) line.target = 0;
    for (int& waypoint : line.waypoints) {
        if (!exists(waypoint)) waypoint = 0;
    }
    return line;
}

void createmutantes::spawn_person(int id) {
    const std::optional<MissionPerson> line = checked_person(id);
    // A person skipped here or after a failed instantiate enters no list, so an index in the lists
    // need not match the person's id.
    if (!line) return;
    const Body body(line->body);
    const Object& start = *spawns[line->start];
    // A rotation of 0 means that the person faces as the spawn point does; any other value
    // replaces that facing and is not added to it.
    const Quat facing = line->rotation == 0 ? start.rotation() : turn_about(axis::up, line->rotation);
    const Ref<Object> newperson = instantiate(body.template_path, start.position(), facing);
    if (!newperson) return;
    newperson->set_name(format("person{}", id));

    PersonControl2& person = *newperson->component<PersonControl2>();
    person.autofirecs = autofirecs;
    person.person_actual_type = line->kind;
    person.isobjetive = line->is_objective;
    person.damage_objetive = lethal_damage(body);
    person.cuerpo_id = body.index;
    person.startspeed = line->speed;
    person.start_to_up = line->rise_delay;
    person.start_to_walk = line->walk_delay;
    lay_route(person, *line);

    // This list is filled besides the one chosen below, so an objective stands in two lists.
    if (person.isobjetive == 1) zombiesObjetive.emplace_back(person);
    if (line->kind == PersonKind::human) {
        humanPersonControl.emplace_back(person);
        human_warnings.push_back(
            create_signs(warnings_template, format("warning{}", id), warning_orientation));
    } else {
        zombiesPersonControl.emplace_back(person);
        // Reads the route that lay_route has just laid, so it cannot move above that call.
        zombies_tiempo_objetivo.push_back(seconds_to_target(person, *line));
    }
}

void createmutantes::lay_route(PersonControl2& person, const MissionPerson& line) const {
    person.initialpos = spawns[line.start];
    person.initial_spawnID = person.actual_spawnID = line.start;
    person.spawnIDs = {line.start};
    for (std::size_t i = 0; i < line.waypoints.size(); ++i) {
        // Skipping an empty slot skips its wait too, which keeps waittimes in step with
        // waypoints_intermedios. Start 4, waypoints 7, 0, 9 and waits 1, 2, 3 without a target
        // give spawnIDs 4, 7, 9 and waittimes 1, 3.
        if (line.waypoints[i] == 0) continue;
        person.waypoints_intermedios.push_back(spawns[line.waypoints[i]]);
        person.spawnIDs.push_back(line.waypoints[i]);
        person.waittimes.push_back(line.waits[i]);
    }
    if (line.target == 0) return;
    person.targetOfthePerson = spawns[line.target];
    person.spawnIDs.push_back(line.target);
}

void createmutantes::create_zombies_MAX_time() {
    // Sorting parts the times from the zombies' order in zombiesPersonControl, so an index no
    // longer links the two.
    std::sort(zombies_tiempo_objetivo.begin(), zombies_tiempo_objetivo.end());
    MaxTimeMission = zombies_tiempo_objetivo.empty() ? 0 : zombies_tiempo_objetivo.back();
}

void createmutantes::enlist_as_zombie(PersonControl2& person) {
    const auto human =
        std::find(humanPersonControl.begin(), humanPersonControl.end(), Ref<PersonControl2>(person));
    // Someone not listed as human is left alone, so a second call for the same person does
    // nothing.
    if (human == humanPersonControl.end()) return;
    // The signs go first because their index comes from the iterator, which the next erase
    // invalidates. No arrival time is added for the new zombie.
    human_warnings.erase(human_warnings.begin() + (human - humanPersonControl.begin()));
    humanPersonControl.erase(human);
    zombiesPersonControl.emplace_back(person);
}

void createmutantes::add_dog(dogControl& dog) {
    // Each dog's signs get the same name, so they are told apart by their index, which matches
    // dogs_controls.
    dogs_warnings.push_back(create_signs(warning_dog_template, "dog_warning", dog_warning_orientation));
    dogs_controls.emplace_back(dog);
}

}  // namespace ashfall
