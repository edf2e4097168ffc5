/*
 * Builds a level's text in memory and writes it as one file: a header line, a line of general
 * settings, then a line for each character. The first two lines are replaced at each call, but
 * character lines pile up, and a save does not empty them. Without `reset_local_lines` first, a
 * level would therefore also receive the characters of the one before.
 */
#include "core/text/fields.h"
#include "editor/level_store.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace ashfall {

std::string ServerMaps::storable(std::string_view text) {
    std::string kept(text);
    // A semicolon or a line break inside a title would shift the fields or lines that follow it
    // when the file is split again. They are dropped, not replaced: "a;b" becomes "ab".
    std::erase_if(kept,
                  [](char character) { return character == ';' || character == '\n' || character == '\r'; });
    return kept;
}

void ServerMaps::reset_local_lines() {
    local_line1.clear();
    local_line2.clear();
    local_lines_zombies.clear();
}

void ServerMaps::local_add_line_1(std::string_view filename, std::string_view id_user,
                                  std::string_view description, int region, int difficult, int zombies,
                                  int humans_permitted, std::string_view weather, std::string_view fbid,
                                  int controlversion) {
    // Each value follows its label, and readers may count positions, as the example levels do for
    // the title, so a new field before "desc" would move it. Only the texts need `storable`.
    local_line1 =
        join_fields("file", storable(filename), "id_user", storable(id_user), "desc", storable(description),
                    "region", region, "diff", difficult, "zomb", zombies, "hum", humans_permitted, "wea",
                    storable(weather), "fbid", storable(fbid), "cv", controlversion);
}

void ServerMaps::local_add_line_2(float posOffset, Vec3 rotation, int posplayerid, int helicopter,
                                  int helicoptertime) {
    local_line2 = join_fields("Offset", posOffset, "rot", rotation.x, rotation.y, rotation.z, "pid",
                              posplayerid, "hel", helicopter, "heltime", helicoptertime);
}

void ServerMaps::local_add_line_zombie(const MissionPerson& person) {
    // The order of calls is the order of the characters in the file.
    local_lines_zombies.push_back(join_fields(
        "from", person.start, "to", person.target, "ips", person.waypoints[0], person.waypoints[1],
        person.waypoints[2], "rot", person.rotation, "type", person.kind, "isobj", person.is_objective, "ani",
        person.animation, "body", person.body, "speed", person.speed, "Up", person.rise_delay, "walk",
        person.walk_delay, "wait", person.waits[0], person.waits[1], person.waits[2]));
}

bool ServerMaps::save_local_mission(std::string_view filename) {
    try {
        const std::string file = file_of(filename);
        log_debug("GUARDANDO ARCHIVO LOCAL:{}", file);
        if (file_exists(file)) log_debug("el archivo ya existe!, se sobreescribirá");
        // With no characters the joined part is empty, and the file ends in the line break after
        // the second line.
        write_file(file, format("{}\n{}\n{}", local_line1, local_line2, join(local_lines_zombies, "\n")));
        return true;
    } catch (const std::runtime_error& error) {
        log_error("the level was not saved: {}", error.what());
        return false;
    }
}

}  // namespace ashfall
