/*
 * Finds, lists, names and deletes the level files under the data folder, and supplies the editor's
 * difficulty words and zombie lists. Paths to single levels come from `file_of`, which refuses an
 * unusable name before building anything. A listing makes the folder if needed, writes the example
 * levels once, then collects a summary of each file. The examples go through the same line buffers
 * as an ordinary save, so writing them replaces whatever those held.
 */
#include "editor/level_store.h"

#include <algorithm>

#include "core/text/language.h"
#include "core/text/text_asset.h"
#include "frontend/gallery/zombie_names.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/data/value.h"
#include "platform/host/host.h"
#include "platform/scene/engine.h"
#include "platform/storage/file_operations.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr std::string_view folder_name = "myLocalScenes/";
constexpr std::string_view file_ending = ".txt";

bool is_safe_name(std::string_view name) {
    // Taken as unsigned, because bytes from 0x80 up, as in accented UTF-8 names, could otherwise
    // be negative and compare as below the space.
    return !name.empty() && std::ranges::none_of(name, [](unsigned char character) {
        return character == '/' || character == '\\' || character < ' ' || character == 0x7f;
    });
}

}  // namespace

void ServerMaps::checkLocalPath() {
    filepath = data_path();
}

std::string ServerMaps::file_of(std::string_view level) {
    if (!is_safe_name(level)) throw DataError("that is no name for a level");
    checkLocalPath();
    return format("{}{}{}{}", filepath, folder_name, level, file_ending);
}

bool ServerMaps::is_there(std::string_view level) {
    // The name is tested first, so a bad one answers false here instead of making `file_of` throw.
    return is_safe_name(level) && file_exists(file_of(level));
}

void ServerMaps::getFilesfromLocalFolder() {
    checkLocalPath();
    filesFromPath.clear();
    local_maps.clear();
    const std::string folder = filepath + std::string(folder_name);
    try {
        if (!file_exists(folder)) {
            create_folder(folder);
            log_debug("creado directorio:{}", folder);
        }
        // Comes after the folder exists and before it is listed, so that the examples appear in
        // the very first listing.
        addtemplateLocalMissions();
        for (const std::string& file : list_files(folder, file_ending))
            filesFromPath.push_back(file.substr(0, file.size() - file_ending.size()));
    } catch (const FileError& error) {
        log_error("{}", error.what());
    }
    if (filesFromPath.empty()) log_debug("no hay ficheros!!");
    // Reversed before the summaries are read, so that `local_maps[i]` describes
    // `filesFromPath[i]`; a summary may be empty.
    std::ranges::reverse(filesFromPath);
    for (const std::string& level : filesFromPath) local_maps.push_back(get_local_mission_info(level));
}

void ServerMaps::addtemplateLocalMissions() {
    constexpr std::string_view written_key = "addedLocalTemplates";
    // Labels and values alternate as in `local_add_line_1`: file, name, id_user, author, desc,
    // title. Counted from 0, the title is field 5.
    constexpr std::size_t title_position = 5;
    if (preferences().has(written_key)) return;
    for (const char* example : {"ztemplate3", "ztemplate2", "ztemplate1"}) {
        const std::vector<std::string> lines = split_lines(text_asset(format("example_levels/{}", example)));
        std::vector<std::string> header = split(lines.at(0), ';');
        header.at(title_position) = load_language().gettext(header.at(title_position));
        local_line1 = join(header, ";");
        local_line2 = lines.at(1);
        local_lines_zombies.assign(lines.begin() + 2, lines.end());
        // A failed save leaves the preference unset, so the next listing tries all three examples
        // again.
        if (!save_local_mission(example)) return;
    }
    preferences().set_int(written_key, 1);
}

void ServerMaps::delete_local_mission(std::string_view filename) {
    try {
        remove_file(file_of(filename));
        log_debug("archivo borrado");
    } catch (const FileError& error) {
        log_error("{}", error.what());
    }
}

std::string ServerMaps::author_id() {
    return host().device().id.substr(0, 5);
}

std::string ServerMaps::next_level_name() {
    constexpr std::string_view counter_key = "localcountermap";
    // With 7 stored, the first try is 008 followed by the author's id, then 009 if that file
    // exists. The counter is stored, so deleting a level does not free its number.
    for (int count = preferences().get_int(counter_key) + 1;; ++count) {
        std::string name = format("{:03}{}", count, author_id());
        if (file_exists(file_of(name))) continue;
        preferences().set_int(counter_key, count);
        return name;
    }
}

bool ServerMaps::is_own_level_name(std::string_view name) {
    constexpr std::size_t least_digits = 3;
    const std::string author = author_id();
    // Three is a minimum, since `{:03}` pads but does not cut: number 1000 gives four digits and
    // still passes.
    if (name.size() < least_digits + author.size() || !name.ends_with(author)) return false;
    const std::string_view number = name.substr(0, name.size() - author.size());
    return std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
}

std::string ServerMaps::modefrommission(int power) {
    switch (power) {
        // With a step of 50, 100 gives MEDIUM, while 75 matches no case and gives an empty text.
        case 1 * difficulty_step: return load_language().gettext("EASY");
        case 2 * difficulty_step: return load_language().gettext("MEDIUM");
        case 3 * difficulty_step: return load_language().gettext("HARD");
        case 4 * difficulty_step: return load_language().gettext("EXTREME");
        default: return {};
    }
}

std::vector<int> ServerMaps::list_zombies_permitted() {
    return {21, 25, 22, 24, 26, 29, 28, 30, 23, 32, 33, 36, 35, 31, 37, 38, 27, 34};
}

void ServerMaps::Load_ZombiesFile() {
    // Both lists are refilled together, so one index serves for a zombie's id and its name.
    list_zombies_id.clear();
    list_zombies_names.clear();
    for (const ZombiesNames::Entry& zombie : ZombiesNames::all()) {
        list_zombies_id.push_back(zombie.id);
        list_zombies_names.push_back(zombie.name);
    }
}

}  // namespace ashfall
