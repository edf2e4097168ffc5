/*
 * Turns a won mission into saved progress and switches the campaign to the extreme mode.
 * unlock_next_mission moves the mission's own type one step on, then carries out the unlock code
 * of the mission, which may open another type or start the extreme mode. That last case comes back
 * into unlock_next_mission once per region, with the shared mission record altered for each, so
 * the order of the steps and the values left in the record matter.
 */
#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/time/local_time.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr int region_opened_by_extreme_mode = 4;

// The campaign starts over only in an extreme mode and the superzombie days never do; the other
// types always do.
bool starts_over_when_finished(int type) {
    if (type == MissionType::campaign) return cinderwake().MODE_EXTREME || cinderwake().MODE_EXTREMEv2;
    return type != MissionType::superzombie;
}

void count_special_lap(int region) {
    const std::string key = preference_key::special_laps(region);
    preferences().set_int(key, preferences().get_int(key) + 1);
}

/// Goes on from the last unlocked mission, not from the one just won.
void advance(int region, int type) {
    const CheckedList<int>& missions = load_mission().missions_of_type(type);
    // Numbers may have gaps, so the step is made in the list and not by adding 1 to the number.
    // With missions 1, 2, 5 and 2 unlocked last, the index is 1, `next` is 2 and the number saved
    // is 5. After 5, `next` is 3, which is past the end.
    const int next = missions.index_of(load_mission().last_unlocked_of_type(type)) + 1;
    // Kept when the list is finished and the type does not start over.
    int number = cinderwake().nivel_id_completado;
    if (missions.has_index(next)) {
        number = missions[next];
    } else if (starts_over_when_finished(type)) {
        // With no mission of this type in the catalogue there is no first one to start over from.
        if (missions.empty()) return;
        number = missions[0];
        if (type == MissionType::special) count_special_lap(region);
    }
    SaveLoadData::saveInt(save_key::last_unlocked_mission(region, type), number);
    SaveLoadData::saveInt(save_key::last_selected_type(region), type);
    SaveLoadData::saveInt(save_key::last_unlocked_number, number);
}

void open_type(int region, int type) {
    // Writes 1 whatever was saved before.
    SaveLoadData::saveInt(save_key::last_unlocked_mission(region, type), 1);
}

void apply_unlock_code(int region, int code) {
    switch (code) {
        case UnlockCode::superzombie: open_type(region, MissionType::superzombie); break;
        case UnlockCode::special: open_type(region, MissionType::special); break;
        case UnlockCode::daily:
            open_type(region, MissionType::daily);
            SaveLoadData::saveInt(save_key::daily_mission_ready(region), 1);
            SaveLoadData::saveInt(save_key::daily_mission_time(region), ConvertTime::now_stamp());
            break;
        case UnlockCode::extreme_mode:
        case UnlockCode::extreme_mode_v2:
            load_mission().activar_mode_extreme(code == UnlockCode::extreme_mode_v2);
            load_mission().unblock_next_type = UnlockCode::none;
            cinderwake().show_MODE_EXTREME = true;
            break;
        default: break;
    }
}

}  // namespace

void LoadMission::unlock_next_mission() {
    // Comes before the unlock code, because the extreme mode changes `mission_map`, `mission_type`
    // and the catalogue that `advance` reads.
    if (mission_type >= MissionType::campaign && mission_type <= MissionType::daily)
        advance(mission_map, mission_type);
    apply_unlock_code(mission_map, unblock_next_type);

    // Read after the code was applied: the extreme mode has set it to none by then, so the
    // announcement it cleared is not written again.
    const bool opened_a_type = unblock_next_type != UnlockCode::none;
    SaveLoadData::saveInt(save_key::last_unlocked_type, opened_a_type ? MissionType::campaign : mission_type);
    if (opened_a_type) SaveLoadData::saveInt(save_key::type_to_announce, unblock_next_type);
}

void LoadMission::activar_mode_extreme(bool ismodeextremev2) {
    save_missions().checkpath();
    check_available_regions();
    load_regions_names();
    busca_misiones_existentes(1);

    // Advancing from a day that is not in the catalogue leads to the first one.
    last_mission_1_unblocked = 0;
    for (int region = 1; region <= cinderwake().numero_regiones; ++region) {
        mission_map = region;
        mission_type = MissionType::campaign;
        // Replaces the code that led here. With an extreme mode code still in place,
        // unlock_next_mission would call this method again without end.
        unblock_next_type = UnlockCode::campaign;
        unlock_next_mission();
        open_type(region, MissionType::daily);
    }

    // The calls in the loop each saved a type to announce, so this has to follow them.
    SaveLoadData::saveInt(save_key::type_to_announce, 0);
    SaveLoadData::saveInt(save_key::region_to_announce, 0);
    cinderwake().tutorial_status = tutorial_finished;
    SaveLoadData::deleteKey(save_key::tutorial_status);

    cinderwake().MODE_EXTREME = true;
    if (ismodeextremev2) cinderwake().MODE_EXTREMEv2 = true;
    SaveLoadData::saveInt(save_key::extreme_mode, ismodeextremev2 ? 2 : 1);
}

void LoadMission::activar_mapa4_updates() {
    const std::string key = save_key::region_unlocked(region_opened_by_extreme_mode);
    // Writes only over a 0, so any other saved value stays.
    if (cinderwake().MODE_EXTREME && SaveLoadData::loadInt(key) == 0) SaveLoadData::saveInt(key, 1);
}

}  // namespace ashfall
