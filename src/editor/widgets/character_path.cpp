/*
 * Turns a character's start, waypoints and target into one ordered list of spawn numbers and back,
 * and estimates from the distance walked when the character arrives. Zero stands for no spawn, so
 * with_path() fills unused slots with zeros that path_of() drops again. hold_objectives() stands
 * apart and works on counts for the whole level.
 */
#include "editor/widgets/character_path.h"

#include <algorithm>

namespace ashfall {

std::vector<int> path_of(const MissionPerson& person) {
    std::vector<int> path{person.start};
    for (const int point : person.waypoints) {
        if (point != 0) path.push_back(point);
    }
    if (person.target != 0) path.push_back(person.target);
    return path;
}

MissionPerson with_path(MissionPerson person, const std::vector<int>& path) {
    const std::size_t count = path.size();
    person.start = count >= 1 ? path.front() : 0;
    person.target = count >= 2 ? path.back() : 0;
    // Waypoint i is filled only while a later point is left to be the target: a path of 4 fills
    // waypoints 0 and 1 and zeroes the others.
    for (std::size_t i = 0; i < person.waypoints.size(); ++i)
        person.waypoints[i] = count >= i + 3 ? path[i + 1] : 0;
    person.is_objective = person.kind != PersonKind::human ? 1 : 0;
    person.animation = 0;
    if (count >= 2) {
        if (person.speed == 0) person.speed = 0.5f;
        if (person.walk_delay == 0) person.walk_delay = 0.1f;
    }
    if ((person.kind == PersonKind::underground || person.kind == PersonKind::lying) &&
        person.rise_delay == 0)
        person.rise_delay = 0.1f;
    return person;
}

float path_length(const std::vector<Vec3>& points) {
    float distance = 0;
    for (std::size_t leg = 1; leg < points.size(); ++leg) distance += length(points[leg] - points[leg - 1]);
    return distance;
}

float arrival_time(const MissionPerson& person, float distance) {
    constexpr float pace = 1.1f, never = 1000, turning_time = 2.5f;
    // At speed 0.5, 11 units take 11 / 0.55 = 20. A speed of 0 gives 1000 instead of a division by
    // zero.
    float time = person.speed == 0 ? never : distance / (person.speed * pace);
    time += person.waits[0] + person.waits[1] + person.waits[2] + person.rise_delay + person.walk_delay;
    if (person.kind == PersonKind::turning) time += turning_time;
    return time;
}

void hold_objectives(int zombies, int humans, bool newzombie, int& zombies_objetive, int& humans_permitted) {
    if (newzombie) zombies_objetive = zombies;
    if (zombies_objetive > zombies || zombies_objetive <= 0) zombies_objetive = zombies;
    if (humans_permitted <= 0) humans_permitted = 1;
    // This cap comes last, so that with no humans the 1 forced above falls back to 0.
    humans_permitted = std::min(humans_permitted, humans);
}

}  // namespace ashfall
