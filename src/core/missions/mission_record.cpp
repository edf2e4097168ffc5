/*
 * Keeps a mission's persons as parallel lists, one for each value, in which the same index belongs
 * to the same person. Reading, adding and clearing all go through `for_each_person_list`, which
 * keeps the lists equally long. The two lookups at the end turn a mission type into its list or
 * its progress number.
 */
#include "core/missions/mission_record.h"

#include <array>

namespace ashfall {
namespace {

/// Calls `visit(list, value)` for each person list and the value of `person` that belongs in it.
template <class Person, class Visit>
void for_each_person_list(Person& person, Visit visit) {
    // The only place that pairs lists with members, so a new member of `MissionPerson` needs its
    // line here to be stored, read back and cleared.
    visit(load_mission().person_initial_position, person.start);
    visit(load_mission().person_objetive_position, person.target);
    visit(load_mission().waypoint_intermedio_1, person.waypoints[0]);
    visit(load_mission().waypoint_intermedio_2, person.waypoints[1]);
    visit(load_mission().waypoint_intermedio_3, person.waypoints[2]);
    visit(load_mission().person_initial_rotation, person.rotation);
    visit(load_mission().person_type_human, person.kind);
    visit(load_mission().is_objetive, person.is_objective);
    visit(load_mission().person_initial_animation_id, person.animation);
    visit(load_mission().person_cuerpo, person.body);
    visit(load_mission().initial_speed, person.speed);
    visit(load_mission().start_to_up, person.rise_delay);
    visit(load_mission().start_to_walk, person.walk_delay);
    visit(load_mission().waittimes0, person.waits[0]);
    visit(load_mission().waittimes1, person.waits[1]);
    visit(load_mission().waittimes2, person.waits[2]);
}

}  // namespace

MissionPerson LoadMission::person(int index) {
    MissionPerson person;
    // `person` is not const here, so `value` refers to its members and the assignment fills them
    // in.
    for_each_person_list(person, [index](const auto& list, auto& value) { value = list[index]; });
    return person;
}

void LoadMission::add_person(const MissionPerson& person) {
    for_each_person_list(person, [](auto& list, auto value) { list.push_back(value); });
}

void LoadMission::clear_persons() {
    // Supplies the values that the visitor expects; they are ignored.
    const MissionPerson nobody;
    for_each_person_list(nobody, [](auto& list, auto /*value*/) { list.clear(); });
}

CheckedList<int>& LoadMission::missions_of_type(int type) {
    const std::array lists{&ids_type_mission_1, &ids_type_mission_2, &ids_type_mission_3,
                           &ids_type_mission_4};
    // The first type, `campaign`, has index 0, so the array must follow the order of the type
    // numbers. `at` throws for a type outside the four.
    return *lists.at(type - MissionType::campaign);
}

int& LoadMission::last_unlocked_of_type(int type) {
    const std::array numbers{&last_mission_1_unblocked, &last_mission_2_unblocked, &last_mission_3_unblocked,
                             &last_mission_4_unblocked};
    // Returned by reference, so that `load_progress` can assign the saved number through it.
    return *numbers.at(type - MissionType::campaign);
}

}  // namespace ashfall
