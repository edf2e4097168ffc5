/*
 * Builds the text keys under which progress is stored, by putting a weapon, region or explorer
 * number, and for weapon stats a word, into a fixed pattern. The patterns are part of the saved
 * data: with one letter changed, an existing entry is no longer found under its key. The last
 * function picks out the keys whose values are amounts.
 */
#include "core/save/save_keys.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"

namespace ashfall::save_key {

std::string weapon_unlocked(int weapon) {
    return format("weapon_{}_unlocked", weapon);
}

std::string weapon_level(int weapon, WeaponStat stat) {
    return format("status_weapon_{}_{}", weapon, stat_name(stat));
}

std::string upgrade_target(int weapon, WeaponStat stat) {
    return format("future_weapon_{}_{}_futurestatus", weapon, stat_name(stat));
}

std::string upgrade_end(int weapon, WeaponStat stat) {
    return format("future_weapon_{}_{}_timestamp", weapon, stat_name(stat));
}

std::string_view stat_name(WeaponStat stat) {
    constexpr std::array<std::string_view, 4> names{"power", "stability", "zoom", "capacity"};
    // The words stand in the order of WeaponStat, whose values run from 0 to 3; at() throws
    // std::out_of_range for a value beyond them.
    return names.at(static_cast<std::size_t>(stat));
}

std::string region_unlocked(int region) {
    return format("region_unlocked_{}", region);
}

std::string last_unlocked_mission(int region, int type) {
    constexpr std::array<std::string_view, 4> names{"diary", "zombie", "special", "daily"};
    // Mission types count from 1 and the array from 0, so type 3 in region 2 gives
    // last_special_day_unblocked_2. Type 5, a player-made mission, has no word here and makes at()
    // throw.
    return format("last_{}_day_unblocked_{}", names.at(type - MissionType::campaign), region);
}

std::string last_selected_type(int region) {
    return format("last_type_mission_selected{}", region);
}

std::string daily_mission_ready(int region) {
    return format("couldplay_daily_{}", region);
}

std::string missions_finished(int region) {
    return format("partidasjugadas_{}", region);
}

std::string missions_finished_at_daily(int region) {
    return format("last_partidasjugadas_{}", region);
}

std::string daily_mission_time(int region) {
    return format("last_daily_{}", region);
}

}  // namespace ashfall::save_key

namespace ashfall::preference_key {

std::string explorer_available(int explorer) {
    return format("ExplorerAvailable{}", explorer);
}

std::string special_laps(int region) {
    return format("vueltas{}", region);
}

}  // namespace ashfall::preference_key

namespace ashfall {

bool is_amount(std::string_view key) {
    constexpr std::array amounts{save_key::money,
                                 save_key::gold,
                                 save_key::slow_motion,
                                 save_key::hollow_bullets,
                                 save_key::radar_cells,
                                 save_key::missiles,
                                 save_key::dogs,
                                 save_key::zombies_killed,
                                 save_key::missile_kills,
                                 save_key::headshots,
                                 save_key::secret_boxes_opened,
                                 preference_key::hearts,
                                 preference_key::gift_hearts};
    // The whole key must match, so a key built with a number, such as a region's count of finished
    // missions, is not an amount here.
    return std::find(amounts.begin(), amounts.end(), key) != amounts.end();
}

}  // namespace ashfall
