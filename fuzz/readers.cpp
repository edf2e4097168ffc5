#include "readers.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "core/config/local_config.h"
#include "core/missions/mission_record.h"
#include "core/weapons/weapon_table.h"
#include "economy/news/news.h"
#include "economy/offers/offers.h"
#include "editor/level_store.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/storage/preference_file.h"

namespace ashfall {
namespace {

namespace fs = std::filesystem;

void write_input(std::string_view name, std::string_view input) {
    write_file(data_path(name), input);
}

/// Whether `work` logged a warning or an error, which is how some readers turn an input down.
template <class Work>
bool complains(Work&& work) {
    bool complained = false;
    LogSink previous;
    previous = set_log_sink([&](LogLevel level, std::string_view line) {
        complained |= level == LogLevel::warning || level == LogLevel::error;
        previous(level, line);
    });
    try {
        work();
    } catch (...) {
        set_log_sink(previous);
        throw;
    }
    set_log_sink(previous);
    return complained;
}

Reading taken_unless(bool refused) {
    return refused ? Reading::refused : Reading::taken;
}

/// The local configuration, which the data folder may hold in place of the built-in one.
Reading configuration(std::string_view input) {
    write_input(server_data().localfilename_fromserver + ".txt", input);
    server_data().checkLocalPath();
    return taken_unless(complains([] { server_data().getLocalData(); }));
}

/// A player's level file, which may come from anyone.
Reading level_file(std::string_view input) {
    write_input("myLocalScenes/fuzzed.txt", input);
    server_maps().get_local_mission_info("fuzzed");
    if (!server_maps().carga_local_mision_inLoadMission("fuzzed")) return Reading::refused;
    // Whatever was read, the person lists must still line up: set-up walks them together.
    for (int i = 0; i < load_mission().person_count(); ++i) load_mission().person(i);
    return Reading::taken;
}

/// A mission file from the data folder, as the developers' editor and players' downloads leave them.
Reading mission_file(std::string_view input) {
    write_input("scenes/1/1/fuzzed.txt", input);
    if (!load_mission().carga_mision("fuzzed.txt", 1, 1, 1)) return Reading::refused;
    for (int i = 0; i < load_mission().person_count(); ++i) load_mission().person(i);
    return Reading::taken;
}

/// The news carousel's JSON text.
Reading news(std::string_view input) {
    try {
        NewsLoader::parseBuiltinNews(input);
        return Reading::taken;
    } catch (const JsonError&) {
        return Reading::refused;  // The carousel goes on without news.
    }
}

/// The one-time offers' text.
Reading offers(std::string_view input) {
    try {
        offers_manager().LoadOffers(input);
        return Reading::taken;
    } catch (const ParsingOfferException&) {
        return Reading::refused;  // The loader rolls back to the built-in text.
    }
}

/// The preferences file: whatever it holds, a load gives sound entries, and they save and load back equal.
Reading preferences_file(std::string_view input) {
    const std::string folder = data_path("fuzzed saves");
    fs::remove_all(folder);
    write_file(folder + "/preferences.json", input);
    PreferenceFile file(folder);
    const Preferences loaded = file.load();
    const Reading reading = taken_unless(!file.damage_report().empty());
    file.save(loaded.entries());
    if (file.load().entries() != loaded.entries()) throw std::logic_error("a save loaded back changed");
    return reading;
}

/// A weapon table, which a content bundle can replace.
Reading weapon_table(std::string_view input) {
    try {
        weapons_manager().parseWeapons(input);
        return Reading::taken;
    } catch (const ParsingWeaponException&) {
        return Reading::refused;  // The loader rolls back to the built-in table.
    }
}

constexpr std::array readers{FuzzedReader{"configuration", configuration},
                             FuzzedReader{"level_file", level_file},
                             FuzzedReader{"mission_file", mission_file},
                             FuzzedReader{"news", news},
                             FuzzedReader{"offers", offers},
                             FuzzedReader{"preferences_file", preferences_file},
                             FuzzedReader{"weapon_table", weapon_table}};

}  // namespace

std::span<const FuzzedReader> fuzzed_readers() {
    return readers;
}

const FuzzedReader& fuzzed_reader(std::string_view name) {
    const auto* found = std::ranges::find(readers, name, &FuzzedReader::name);
    if (found == readers.end()) throw std::out_of_range("no fuzzed reader of that name");
    return *found;
}

}  // namespace ashfall
