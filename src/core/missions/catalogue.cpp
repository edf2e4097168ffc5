/*
 * Finds out which regions and missions exist by asking for each number in a fixed range, and keeps
 * the answers in the shared mission record. `busca_misiones_existentes` does this for one region
 * in a set order: the mission lists first, then the superzombies and the progress, which are both
 * worked out from those lists. `tipo3_mision_secundaria` stands apart: it sorts a single mission
 * into a kind by its goal line and stores nothing.
 */
#include "core/config/content_bundles.h"
#include "core/missions/mission_record.h"
#include "core/missions/mission_source.h"
#include "core/save/save_store.h"
#include "core/text/fields.h"
#include "core/text/text_asset.h"
#include "platform/base/log.h"

namespace ashfall {
namespace {

constexpr int highest_region = 9;
constexpr int highest_mission_number = 60;

// These positions must agree with those that `MissionPerson::parse` and `read_goal` use for the
// same values.
constexpr int body_position = 17;
constexpr int zombies_position = 1;
constexpr int helicopter_position = 13;

/// The first superzombie among a mission's persons. A bad line must not cost the player the region's
/// progress, so it is passed over.
std::optional<int> superzombie_of(int region, int number) {
    const std::vector<std::string> lines =
        split_lines(find_mission_text(region, MissionType::superzombie, number).value_or(""));
    // The header, goal and player lines come before `first_person` and are skipped, since their
    // fields mean other things at the same positions.
    for (std::size_t index = MissionLine::first_person; index < lines.size(); ++index) {
        try {
            const int body = Fields(lines[index]).integer(body_position);
            if (body >= last_ordinary_body) return body;
        } catch (const DataError& error) {
            log_error("{}: line {}: {}", mission_name(region, MissionType::superzombie, number), index + 1,
                      error.what());
        }
    }
    return std::nullopt;
}

void list_missions(int region, int type) {
    CheckedList<int>& numbers = load_mission().missions_of_type(type);
    // The list outlives the call, so the numbers of the region looked at before have to go first.
    numbers.clear();
    // The search does not stop at a gap: with missions 1, 2 and 5 the list becomes 1, 2, 5.
    for (int number = 0; number <= highest_mission_number; ++number) {
        if (mission_exists(region, type, number)) numbers.push_back(number);
    }
}

void list_superzombies(int region) {
    load_mission().special_zombies_ID.clear();
    for (const int number : load_mission().ids_type_mission_2) {
        if (const std::optional<int> body = superzombie_of(region, number)) {
            load_mission().special_zombies_ID.push_back(*body);
            log_debug("special_zombie: {}", *body);
        }
    }
}

void load_progress(int region) {
    for (const int type : official_mission_types) {
        // Without a save, the campaign starts at its first existing mission and the other types at
        // 0. The list cannot be empty here, because `busca_misiones_existentes` goes on only when
        // campaign mission 1 exists.
        const int at_first = type == MissionType::campaign ? load_mission().ids_type_mission_1[0] : 0;
        load_mission().last_unlocked_of_type(type) =
            SaveLoadData::loadInt(save_key::last_unlocked_mission(region, type), at_first);
    }
    load_mission().last_type_mission_selected =
        SaveLoadData::loadInt(save_key::last_selected_type(region), MissionType::campaign);
    log_debug("LOADMISSION new type unbloqueck{}", load_mission().last_type_mission_selected);
}

}  // namespace

// A region counts as existing when it has campaign mission 1, whatever other missions it holds.
bool LoadMission::existeregion(int selectedmap) {
    return mission_exists(selectedmap, MissionType::campaign, 1);
}

void LoadMission::check_available_regions() {
    available_regions.clear();
    for (int region = 0; region <= highest_region; ++region) {
        if (existeregion(region)) available_regions.push_back(region);
    }
}

void LoadMission::load_regions_names() {
    const std::optional<std::string> text = find_text_asset("scenes/region_names");
    if (!text) return;
    const std::vector<std::string> titles = split_lines(*text);
    maps_titles.assign(titles.begin(), titles.end());
}

void LoadMission::busca_misiones_existentes(int selectedmap) {
    // An early return leaves the lists, the progress and `mission_map` of the previous region in
    // place.
    if (selectedmap == 0 || !existeregion(selectedmap)) return;
    mission_map = selectedmap;
    for (const int type : official_mission_types) list_missions(selectedmap, type);
    list_superzombies(selectedmap);
    load_progress(selectedmap);
}

int LoadMission::tipo3_mision_secundaria(int region, int typemission, int numberofmision) {
    const std::string name = mission_name(region, typemission, numberofmision);
    log_debug("tipo3:{}", name);
    const std::vector<std::string> lines = split_lines(find_content_text(name).value_or(""));
    if (lines.size() <= MissionLine::goal) return SpecialMissionKind::plain;

    const Fields goal(lines[MissionLine::goal]);
    // A value that is left out or is not a number counts as 0, so a short goal line still gets a
    // kind.
    const auto value_at = [&goal](int position) {
        return position < goal.count() ? parse_int(goal.text(position)).value_or(0) : 0;
    };
    const int zombies = value_at(zombies_position);
    const int helicopter_path = value_at(helicopter_position);
    log_debug("tipo3:zombies:{}", zombies);
    log_debug("tipo3:showhelicopter:{}", helicopter_path);

    // The helicopter outranks the zombie count: path 2 with 5 zombies gives `helicopter`, while 5
    // zombies without a path give `horde`.
    if (helicopter_path > 0) return SpecialMissionKind::helicopter;
    if (zombies > 2) return SpecialMissionKind::horde;
    return zombies == 1 ? SpecialMissionKind::single_target : SpecialMissionKind::plain;
}

}  // namespace ashfall
