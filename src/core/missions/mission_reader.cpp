/*
 * Loads a mission's text into the shared mission record. `carga_mision` finds the text, clears the
 * record, reads the lines by their position (header, goal, player, then one person per line) and
 * finally raises the recommended power. The order matters, since later lines depend on the map,
 * the type and the weather set by earlier ones. A DataError from any line ends the loading, and
 * the caller gets false.
 */
#include <algorithm>
#include <array>

#include "core/config/content_bundles.h"
#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/missions/mission_source.h"
#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "core/text/fields.h"
#include "core/text/text_asset.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr float extreme_reward_share = 0.5f;
constexpr float extreme_extra_power = 100;
constexpr float extreme_extra_speed = 0.25f;
constexpr float extreme_least_speed = 0.7f;
constexpr float special_power_per_day = 0.5f;
constexpr float special_power_per_lap = 30;

// A file name leads to the mission folder and nowhere else. Without one, playing as a zombie from
// the resources has its own set of missions, which ignores `type`; otherwise the region, type and
// number decide.
std::optional<std::string> find_text(std::string_view file_name, int region, int type, int number) {
    if (!file_name.empty()) {
        return read_text_file(save_missions().full_path(format("scenes/{}/{}/{}", region, type, file_name)));
    }
    if (cinderwake().MODE_LEVEL_LOADFROMRESOURCES && cinderwake().playing_as_zombie()) {
        const std::string name = format("scenes/beZombie/{}/mission_{}", region, number);
        log_debug("cargandomultiplayer mission:{}", name);
        return find_content_text(name);
    }
    return find_mission_text(region, type, number);
}

/// Players' own levels are played as they were made, and the developers' editor opens a mission as it is
/// written, or saving it would write the bonuses in.
bool is_extreme() {
    // The answer depends on `mission_map`, so it holds for the loaded mission only after that has
    // been set.
    return cinderwake().extreme_in(load_mission().mission_map) && !cinderwake().MODE_TEST_LOCALMISSION &&
           !cinderwake().MODE_LEVEL_LOCAL_EDITOR && !cinderwake().MODE_LEVEL_EDITOR;
}

void read_header(const Fields& line) {
    // The header's own region replaces the one `reset_record` put in, and `is_extreme` below
    // already uses it.
    load_mission().mission_map = load_mission().mission_id = line.integer(1);
    load_mission().mission_type = line.integer(3);
    load_mission().mission_daytext = line.text(4);
    load_mission().mission_description = line.text(5);
    load_mission().mission_reward = line.integer(7);
    if (is_extreme() && load_mission().mission_type == MissionType::campaign) {
        // Half the reward, rounded up: 25 becomes 12.5 and then 13.
        load_mission().mission_reward = ceil_to_int(load_mission().mission_reward * extreme_reward_share);
    }
    load_mission().mission_recomended_power = line.number(9);
    load_mission().mission_recomended_stability = line.number(11);
    load_mission().mission_recomended_zoom = line.number(13);
    load_mission().mission_recomended_capacity = line.integer(15);
    load_mission().mission_recomended_infrared = line.number(17);
    // The multiplier is worked in while loading, so changing it later does not alter a mission
    // that is already loaded.
    load_mission().aumento_rank = line.number(19) * cinderwake().multiplicador_rank;
    load_mission().mission_recomended_obligatorio = line.integer(21);
}

void read_goal(const Fields& line) {
    load_mission().mission_zombies_objetive = line.integer(1);
    load_mission().human_died_permitted = line.integer(3);
    load_mission().unblock_next_type = line.integer(5);
    load_mission().unblock_next_map = line.integer(7);
    load_mission().scenename = line.text(9);
    load_mission().weather = line.text(11);

    // The remaining pairs may be left out, but a label must have its value.
    if (line.count() > 12) {
        load_mission().helicopter = line.integer(13);
        log_debug("loadmision helicopter");
    }
    // Text that is not a number counts as 0 here, while the values around it must be proper
    // integers.
    if (line.count() > 14) load_mission().helicopterTime = parse_int(line.text(15)).value_or(0);
    if (line.count() > 16) load_mission().CarPathId = line.integer(17);
    if (load_mission().CarPathId != 0) log_debug("loadmision car in the scene");
}

void read_player(const Fields& line) {
    load_mission().initialposXoffset = line.number(1);
    load_mission().initialrotation = {line.number(3), line.number(4), line.number(5)};
    load_mission().SpawnPlayerID = line.integer(7);

    // A line with more than nine fields lends the player a weapon, and then the weapon and its
    // four levels must all be there, up to position 17. Otherwise they keep the zeros from
    // `reset_record`.
    load_mission().armamento_especifico = line.count() > 9;
    if (!load_mission().armamento_especifico) return;
    load_mission().temporal_arma_cedida_id = line.integer(9);
    load_mission().temporal_level_power_arma_cedida = line.integer(11);
    load_mission().temporal_level_capacity_arma_cedida = line.integer(13);
    load_mission().temporal_level_stability_arma_cedida = line.integer(15);
    load_mission().temporal_level_zoom_arma_cedida = line.integer(17);
}

/// The superzombie that takes the place of an ordinary zombie in the extreme mode.
int extreme_body(int body) {
    // The ordinary body is the index: 0 becomes 21, and 4 becomes 36 in sunny weather and 30 in
    // any other. The goal line must have been read by now, as it sets the weather. Bodies from 10
    // up stay as they are.
    const std::array bodies{21, 22, 35, 34, load_mission().weather == Weather::sunny ? 36 : 30,
                            26, 29, 28, 32, 30};
    return body >= 0 && body < std::ssize(bodies) ? bodies[body] : body;
}

void make_extreme(MissionPerson& person) {
    // Speed 0 is kept, so whoever stands still goes on doing so. Others gain 0.25 but get at least
    // 0.7: 0.3 would make 0.55 and becomes 0.7, while 1.0 becomes 1.25. This goes for humans too;
    // only the body change below is limited to the rest.
    if (person.speed > 0) person.speed = std::max(person.speed + extreme_extra_speed, extreme_least_speed);
    if (person.kind != PersonKind::human) person.body = extreme_body(person.body);
}

/// The person joins the record only once the whole line has parsed.
void read_person(const Fields& line) {
    MissionPerson person = MissionPerson::parse(line);
    // Checked before `make_extreme`, so a body that the extreme mode swaps in is not recorded as
    // the mission's superzombie. If several lines have one, the last stays.
    if (person.body > last_ordinary_body) {
        load_mission().mission_id_superzombie = person.body;
        log_debug("superzombie:{}", person.body);
    }
    log_debug("[loadmision][cargamission] Parse start_to_walk. Original:{}  Convert:{}", line.text(23),
              person.walk_delay);

    if (is_extreme()) make_extreme(person);
    load_mission().add_person(person);
}

void read_line(int index, const Fields& line) {
    switch (index) {
        case MissionLine::header: return read_header(line);
        case MissionLine::goal: return read_goal(line);
        case MissionLine::player: return read_player(line);
        default: return read_person(line);
    }
}

void read_lines(const std::string& text) {
    int index = 0;
    for (const std::string& line : split_lines(text)) {
        try {
            // `index` has moved on before `read_line` runs, so the message in the handler counts
            // lines from 1.
            read_line(index++, Fields(line));
        } catch (const DataError& error) {
            throw DataError(format("line {}: {}", index, error.what()));
        }
    }
}

/// Zombies are as tough as the recommended power, so this is what makes a replay harder.
void raise_recommended_power() {
    // Needs the persons to be in the record already: a mission without any gets no extra power.
    if (is_extreme() && load_mission().person_count() > 0)
        load_mission().mission_recomended_power += extreme_extra_power;
    // The level editor is left out here as well, so that it shows the power as written.
    if (load_mission().mission_type != MissionType::special || cinderwake().MODE_LEVEL_EDITOR) return;
    const int day = parse_int(load_mission().mission_daytext).value_or(0);
    const int laps = preferences().get_int(preference_key::special_laps(load_mission().mission_map));
    // Day 10 after 2 laps adds 10 * 0.5 + 2 * 30 = 65. A day text that is not a number counts as
    // day 0.
    load_mission().mission_recomended_power += day * special_power_per_day + laps * special_power_per_lap;
}

}  // namespace

// Each value follows its label, which is why the positions are mostly odd. The three waypoints
// share one label, and so do the three waits, which makes 28 fields in a full line. No field may
// be left out.
MissionPerson MissionPerson::parse(const Fields& line) {
    return {
        .start = line.integer(1),
        .target = line.integer(3),
        .waypoints = {line.integer(5), line.integer(6), line.integer(7)},
        .rotation = line.number(9),
        .kind = line.integer(11),
        .is_objective = line.integer(13),
        .animation = line.integer(15),
        .body = line.integer(17),
        .speed = line.number(19),
        .rise_delay = line.number(21),
        .walk_delay = line.number(23),
        .waits = {line.number(25), line.number(26), line.number(27)},
    };
}

// A mission may leave out the helicopter, the car and the lent weapon, so without this they would
// carry over from the mission loaded before. A new optional value has to be added to the matching
// list below.
void LoadMission::reset_record(int region, int number) {
    number_mission = number;
    mission_map = region;
    for (int* value : {&mission_id, &mission_type, &mission_reward, &mission_recomended_capacity,
                       &mission_recomended_obligatorio, &mission_zombies_objetive, &human_died_permitted,
                       &unblock_next_type, &unblock_next_map, &helicopter, &helicopterTime, &CarPathId,
                       &mission_id_superzombie, &SpawnPlayerID, &temporal_arma_cedida_id,
                       &temporal_level_power_arma_cedida, &temporal_level_capacity_arma_cedida,
                       &temporal_level_stability_arma_cedida, &temporal_level_zoom_arma_cedida}) {
        *value = 0;
    }
    for (float* value : {&mission_recomended_power, &mission_recomended_stability, &mission_recomended_zoom,
                         &mission_recomended_infrared, &aumento_rank, &initialposXoffset}) {
        *value = 0;
    }
    mission_daytext.clear();
    mission_description.clear();
    initialrotation = {};
    armamento_especifico = false;
    clear_persons();
}

bool LoadMission::carga_mision(std::string_view manualfilename, int region, int typemission,
                               int numberofmision) {
    log_debug("cargando mission:{} : {}{}{}", manualfilename, region, typemission, numberofmision);
    // Zeros stand for "not chosen" and become 1, so 0, 0, 0 loads mission 1 of type 1 in region 1.
    // This must come before the search, which uses the corrected numbers.
    for (int* argument : {&region, &typemission, &numberofmision}) {
        if (*argument == 0) *argument = 1;
    }
    try {
        const std::optional<std::string> text =
            find_text(manualfilename, region, typemission, numberofmision);
        // Thrown before `reset_record`, so asking for a missing mission leaves the loaded one
        // intact. A bad line is found only later, when the record has been cleared and partly
        // filled again.
        if (!text) throw DataError("there is no such mission");
        reset_record(region, numberofmision);
        read_lines(*text);
        raise_recommended_power();
        return true;
    } catch (const std::runtime_error& error) {
        log_error("error al cargar la mission");
        // Names the given file or, without one, the mission, so that the line number in the error
        // can be traced to its text.
        log_error("{}: {}",
                  manualfilename.empty() ? mission_name(region, typemission, numberofmision) : manualfilename,
                  error.what());
        return false;
    }
}

bool LoadMission::checkmission(std::string_view texto) {
    // Line breaks separate nothing here, so the header's last value and the goal's first label are one field.
    constexpr int scene_position = 30;
    constexpr std::array<std::string_view, 5> scenes{"room", "room2", "room3", "room4", "room5"};
    const Fields fields(texto);
    // The header's last value is field 21 and the scene name is at position 9 of the goal line,
    // hence 21 + 9 = 30. The count is tested first, so a text that is too short gives false and
    // `text` is not asked for a field beyond the end. Nothing but the scene name is tested.
    return fields.count() > scene_position &&
           std::find(scenes.begin(), scenes.end(), fields.text(scene_position)) != scenes.end();
}

}  // namespace ashfall
