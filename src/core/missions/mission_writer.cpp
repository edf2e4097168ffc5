/*
 * Builds a mission's text piece by piece and writes it to a file. The header, goal and player
 * lines are single strings that a new call replaces, while persons pile up in the order they are
 * added. reset_Values therefore has to come before the next mission's persons, or those of the
 * previous one stay in. mission_text then joins the pieces in the order that MissionLine numbers
 * them.
 */
#include "core/missions/mission_files.h"
#include "core/text/fields.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace ashfall {

void SaveMissions::reset_Values() {
    header_line.clear();
    goal_line.clear();
    player_line.clear();
    person_lines.clear();
}

// The mission number goes in without a label, right after the type. An empty description is
// replaced by a key made from the ids: region 2, type 3 and number 14 give
// "mission_2_3_14_description".
void SaveMissions::add_line_1(int region, int type, int mission_number, int reward, float rec_power,
                              float rec_stability, float rec_zoom, float rec_capacity, float rec_infrared,
                              float rank, int rec_obligatorio, std::string_view description) {
    const std::string key = description.empty()
                                ? format("mission_{}_{}_{}_description", region, type, mission_number)
                                : std::string(description);
    header_line =
        join_fields("id", region, "type", type, mission_number, key, "reward", reward, "rec_power", rec_power,
                    "rec_stability", rec_stability, "rec_zoom", rec_zoom, "rec_capacity", rec_capacity,
                    "rec_infrared", rec_infrared, "rank", rank, "rec_obligatorio", rec_obligatorio);
}

void SaveMissions::add_line_2(int zombies_objective, int humans_permitted, int unlock_nexttype,
                              int unlock_nextmap, std::string_view scenename, std::string_view weather) {
    goal_line = join_fields("zombies_objetive", zombies_objective, "humans_permitted", humans_permitted,
                            "unlock_nexttype", unlock_nexttype, "unlocknxtmap", unlock_nextmap, "scenename",
                            scenename, "weather", weather);
}

// The shorter overload builds the line afresh before this one adds to it, so a second call does
// not double the helicopter fields.
void SaveMissions::add_line_2(int zombies_objective, int humans_permitted, int unlock_nexttype,
                              int unlock_nextmap, std::string_view scenename, std::string_view weather,
                              int helicopter, int helicopterTime) {
    add_line_2(zombies_objective, humans_permitted, unlock_nexttype, unlock_nextmap, scenename, weather);
    goal_line = join_fields(goal_line, "helicopter", helicopter, "helicopterTime", helicopterTime);
}

// The car comes after the helicopter's fields, so a mission with a car but no helicopter passes 0
// for `helicopter`.
void SaveMissions::add_line_2(int zombies_objective, int humans_permitted, int unlock_nexttype,
                              int unlock_nextmap, std::string_view scenename, std::string_view weather,
                              int helicopter, int helicopterTime, int carPathid) {
    add_line_2(zombies_objective, humans_permitted, unlock_nexttype, unlock_nextmap, scenename, weather,
               helicopter, helicopterTime);
    goal_line = join_fields(goal_line, "car", carPathid);
}

void SaveMissions::add_line_3(float posOffset, float rotation_x, float rotation_y, float rotation_z,
                              int posplayerid) {
    player_line = join_fields("posOffset", posOffset, "rotation", rotation_x, rotation_y, rotation_z,
                              "posplayerid", posplayerid);
}

void SaveMissions::add_line_3_arma(float posOffset, float rotation_x, float rotation_y, float rotation_z,
                                   int posplayerid, int idarma, int powerstatus, int capacitystatus,
                                   int stabilitystatus, int zoomstatus) {
    add_line_3(posOffset, rotation_x, rotation_y, rotation_z, posplayerid);
    player_line = join_fields(player_line, "armacedida", idarma, "powerstatus", powerstatus, "capacitystatus",
                              capacitystatus, "stabilistatus", stabilitystatus, "zoomstatus", zoomstatus);
}

// Adds a line instead of replacing one, so the same person passed twice is written twice. All
// three waypoints and all three waits go in, whatever their values.
void SaveMissions::add_line_zombie(const MissionPerson& person) {
    person_lines.push_back(join_fields(
        "initialpositionid", person.start, "objetiveposition", person.target, "intermedio_points",
        person.waypoints[0], person.waypoints[1], person.waypoints[2], "initial_rotation", person.rotation,
        "typehuman", person.kind, "isobjetive", person.is_objective, "initial_animation", person.animation,
        "body", person.body, "initial_speed", person.speed, "startUp", person.rise_delay, "starttowalk",
        person.walk_delay, "waittimes", person.waits[0], person.waits[1], person.waits[2]));
}

std::string SaveMissions::mission_text() {
    return format("{}\n{}\n{}\n{}", header_line, goal_line, player_line, join(person_lines, "\n"));
}

void SaveMissions::save_mission(std::string_view filename) {
    // The check only decides whether the message is logged; the file is written either way.
    if (existfile(filename)) log_debug("el archivo ya existe, se sobreescribirá");
    write_file(full_path(filename), mission_text());
}

}  // namespace ashfall
