/*
 * Reads a level's text file into a LevelFile and turns that into a summary for lists, a mission
 * ready to play, or a message saying why it is refused. Reading and checking report trouble by
 * throwing, and the public functions turn that into an empty result, false or a text. The shared
 * mission record is written only after the file has been read and checked. Starting an empty level
 * uses the same first step, begin_level, without a file.
 */
#include <algorithm>

#include "core/missions/map_plan.h"
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/fields.h"
#include "core/text/language.h"
#include "core/text/text_asset.h"
#include "editor/level_store.h"
#include "platform/base/log.h"
#include "platform/data/value.h"
#include "platform/storage/preferences.h"
#include "services/social/social_record.h"

namespace ashfall {
namespace {

using mapainfo = ServerMaps::mapainfo;

/// Far above what the editor writes, a person on each spawn box of the largest map, and far below what
/// would keep a reader busy.
constexpr std::size_t largest_level_bytes = 256 * 1024;

/// A level that holds more than the editor can make: it comes from elsewhere, and is not taken in.
class TooLarge : public DataError {
public:
    using DataError::DataError;
};

/// A level's file, read whole before anything is changed.
struct LevelFile {
    std::string created_as, author, title, weather, social_id;
    int region = 0, difficulty = 0, zombies = 0, humans = 0;
    float offset = 0;
    Vec3 rotation;
    int player_spawn = 0, helicopter = 0, helicopter_seconds = 0;
    std::vector<MissionPerson> persons;
};

void require_within(int value, int first, int last, std::string_view what) {
    if (value < first || value > last) throw DataError(format("there is no {} {}", what, value));
}

// A file that cannot be read counts as empty text and so ends in the error for too few lines. The
// size is tested before the text is split, so an oversized file costs no further work.
LevelFile read_level(std::string_view name) {
    const std::string text = read_text_file(server_maps().file_of(name)).value_or("");
    if (text.size() > largest_level_bytes)
        throw TooLarge(format("it has {} bytes, more than the editor writes", text.size()));
    const std::vector<std::string> lines = split_lines(text);
    if (lines.size() < 2) throw DataError("it is missing or too short");
    const Fields header(lines[0]), player(lines[1]);
    // Most values stand at odd positions, and the fields between them are not read; the three
    // angles stand together at 3, 4 and 5. The social id at position 17 needs at least 18 fields,
    // and a shorter header gets "0", which assign_tag takes as no id.
    LevelFile level{.created_as = header.text(1),
                    .author = header.text(3),
                    .title = header.text(5),
                    .weather = header.text(15),
                    .social_id = header.count() > 17 ? header.text(17) : "0",
                    .region = header.integer(7),
                    .difficulty = header.integer(9),
                    .zombies = header.integer(11),
                    .humans = header.integer(13),
                    .offset = player.number(1),
                    .rotation = {player.number(3), player.number(4), player.number(5)},
                    .player_spawn = player.integer(7),
                    .helicopter = player.integer(9),
                    .helicopter_seconds = player.integer(11)};
    // Checked here and not with the map's limits, because the region is needed to find the map
    // plan and the scene at all.
    require_within(level.region, 1, cinderwake().numero_regiones, "region");
    for (std::size_t line = 2; line < lines.size(); ++line)
        level.persons.push_back(MissionPerson::parse(Fields(lines[line])));
    return level;
}

// Needs a level from read_level, whose region is already known to exist.
void check_against_map(const LevelFile& level) {
    const MapPlan map = MapPlan::of(level.region);
    // The editor puts at most a person on each spawn box of the map.
    if (level.persons.size() > map.spawns.size())
        throw TooLarge(format("it has {} persons, and its map {} spawn points", level.persons.size(),
                              map.spawns.size()));
    require_within(level.player_spawn, 0, map.player_spawns - 1, "player spawn");
    // The upper bound is the count itself, unlike that of the spawns: 3 paths admit 0 to 3, while
    // 3 player spawns admit 0 to 2.
    require_within(level.helicopter, 0, map.helicopter_paths, "helicopter path");
    // All five places of a person must be valid spawn numbers, whether or not the path uses them:
    // with 40 spawns, 0 to 39.
    for (const MissionPerson& person : level.persons) {
        for (const int spawn :
             {person.start, person.target, person.waypoints[0], person.waypoints[1], person.waypoints[2]})
            require_within(spawn, 0, static_cast<int>(map.spawns.size()) - 1, "spawn point");
        require_within(person.kind, PersonKind::human, PersonKind::lying, "kind of person");
        require_within(person.body, 0, cinderwake().ultimo_id_superzombie, "body");
    }
}

void report_unreadable(const std::exception& error) {
    log_error("error al cargar la mission");
    log_error("{}", error.what());
}

// Later tags replace earlier ones: a downloaded level by the example author ends as downloaded,
// and one from a listed friend as friends.
void assign_tag(mapainfo& info) {
    if (info.id_user == ServerMaps::example_author) info.tagtype = LevelTag::example;
    if (!info.isdownloaded) return;
    info.tagtype = LevelTag::downloaded;
    const auto known = std::ranges::find(fb_parameters().userListIDs, info.id_fb);
    if (info.id_fb == "0" || known == fb_parameters().userListIDs.end()) return;
    const auto place = known - fb_parameters().userListIDs.begin();
    // Ids and names are parallel lists that may differ in length. An id at place 3 with only 3
    // names has no name to show, so the level stays tagged as downloaded.
    if (place >= std::ssize(fb_parameters().userListNames)) return;
    info.tagtype = LevelTag::friends;
    info.fb_friendname = fb_parameters().userListNames[place];
}

void begin_level(std::string_view name, std::string_view author, std::string_view title, int region,
                 int difficulty) {
    // The reset comes first, so that it cannot wipe the values set below it.
    load_mission().reset_record(region, 1);
    load_mission().localfilename = name;
    load_mission().localuserid = author;
    load_mission().mission_type = MissionType::player_made;
    load_mission().mission_daytext = "1";
    load_mission().mission_description = title;
    load_mission().mission_recomended_power = static_cast<float>(difficulty);
    load_mission().scenename = region_scene(region);
}

}  // namespace

// Logs a failure and returns no value. The map's limits are not tested here, so a level can have a
// summary and still be turned down by refusal.
std::optional<mapainfo> ServerMaps::get_local_mission_info(std::string_view manualfilename) try {
    superzombies_permitted = list_zombies_permitted();
    const LevelFile level = read_level(manualfilename);
    // A level counts as downloaded when the name written inside differs from the name it is read
    // under: a file opened as "b" that says "a" came from elsewhere.
    mapainfo info{.id_user = level.author,
                  .id_fb = level.social_id,
                  .isdownloaded = level.created_as != manualfilename,
                  .iscreatedbyuser = level.author == author_id() || level.author == example_author,
                  .description = level.title,
                  .path = std::string(manualfilename),
                  .region = level.region,
                  .difficult = level.difficulty,
                  .zombies = level.zombies,
                  .humans = level.humans,
                  .helicopter = level.helicopter,
                  .istestedOK = preferences().has(level_key::tested(manualfilename))};
    assign_tag(info);
    for (const MissionPerson& person : level.persons) {
        if (person.body <= last_ordinary_body) continue;
        // Counted per person, not per kind: two persons with the same superzombie body add 2 to
        // the count and two equal entries to the list. One body that is not permitted is enough to
        // mark the level as blocked.
        ++info.superzombies;
        info.superzombies_included.push_back(person.body);
        if (std::ranges::count(superzombies_permitted, person.body) == 0) info.hasZombiesBlocked = true;
    }
    return info;
} catch (const std::runtime_error& error) {
    report_unreadable(error);
    return {};
}

// The region argument is ignored, since the file names its own. Both steps that can reject the
// level come before begin_level, so a rejected one leaves the previous mission in the record.
bool ServerMaps::carga_local_mision_inLoadMission(std::string_view manualfilename, int /*numregion*/) try {
    log_debug("carga local:{}", file_of(manualfilename));
    const LevelFile level = read_level(manualfilename);
    check_against_map(level);

    begin_level(manualfilename, level.author, level.title, level.region, level.difficulty);
    load_mission().internalfilename = level.created_as;
    load_mission().mission_id = 1;
    load_mission().mission_zombies_objetive = level.zombies;
    load_mission().human_died_permitted = level.humans;
    load_mission().weather = level.weather;
    load_mission().initialposXoffset = level.offset;
    load_mission().initialrotation = level.rotation;
    load_mission().SpawnPlayerID = level.player_spawn;
    load_mission().helicopter = level.helicopter;
    load_mission().helicopterTime = level.helicopter_seconds;
    for (const MissionPerson& person : level.persons) load_mission().add_person(person);
    return true;
} catch (const std::runtime_error& error) {
    report_unreadable(error);
    return false;
}

// Runs the same reading and checks as loading, without touching the mission record; an empty text
// means that both passed. The narrower error is caught first so that it gets its own message.
std::string ServerMaps::refusal(std::string_view manualfilename) {
    try {
        check_against_map(read_level(manualfilename));
    } catch (const TooLarge&) {
        return load_language().gettext("This level holds more than the editor can make.");
    } catch (const std::runtime_error&) {
        return load_language().gettext("This level cannot be read.");
    }
    return "";
}

void ServerMaps::create_empty_local_mision(std::string_view filename, std::string_view userID,
                                           std::string_view missiondescription, int numregion,
                                           int difficultad, int boolhelicoptero) {
    newemptymission = true;
    // Taken before begin_level resets the record and put back afterwards, so the new level keeps
    // the helicopter time already chosen.
    const int helicopter_seconds = load_mission().helicopterTime;
    begin_level(filename, userID, missiondescription, numregion, difficultad);
    load_mission().initialrotation = {25, 0, 0};
    load_mission().helicopter = boolhelicoptero;
    load_mission().helicopterTime = helicopter_seconds;
    load_mission().weather = Weather::sunny;
}

}  // namespace ashfall
