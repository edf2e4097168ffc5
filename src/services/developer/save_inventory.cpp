/*
 * Builds the list of integer save keys by name and runs over it twice, once to write random values
 * and once to read. Both passes take the list from integer_keys, so a key added there is covered
 * in both directions. Keys that go straight to EncryptedPlayerPrefs, and those of other types, are
 * handled separately in each pass.
 */
#include "services/developer/save_inventory.h"

#include <vector>

#include "core/save/mirrored_preferences.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "platform/base/text.h"
#include "platform/math/random.h"

namespace ashfall {
namespace {

// Weapon numbers 0 to 19 are covered, whether or not the game has a weapon for each.
constexpr int tested_weapons = 20;
// Kept out of integer_keys because these go through EncryptedPlayerPrefs and not through
// SaveLoadData.
constexpr std::array plain_integer_keys{"last_dog_date", "actual_hearts", "install_date"};

// Joins each of the 10 prefixes to the region number with nothing between them, so region 3 yields
// region_unlocked_3. A prefix has to bring its own underscore.
void add_region_keys(std::vector<std::string>& keys, int region) {
    for (const char* prefix :
         {"last_diary_day_unblocked_", "last_type_mission_selected", "last_zombie_day_unblocked_",
          "last_special_day_unblocked_", "last_daily_day_unblocked_", "couldplay_daily_", "last_daily_",
          "region_unlocked_", "last_partidasjugadas_", "partidasjugadas_"})
        keys.push_back(format("{}{}", prefix, region));
}

// Yields one unlock key, then three keys for each stat: its level, and a timestamp and a
// futurestatus that begin with future_weapon_ and the weapon number.
void add_weapon_keys(std::vector<std::string>& keys, int weapon) {
    keys.push_back(save_key::weapon_unlocked(weapon));
    for (const WeaponStat stat : weapon_stats) {
        keys.push_back(save_key::weapon_level(weapon, stat));
        for (const char* suffix : {"timestamp", "futurestatus"})
            keys.push_back(format("future_weapon_{}_{}_{}", weapon, save_key::stat_name(stat), suffix));
    }
}

// The list is built afresh on each call, because the number of regions comes from the game state.
// It must not change between a write and a read if both are to cover the same keys.
std::vector<std::string> integer_keys() {
    std::vector<std::string> keys{"lastday_reward",
                                  "last_mission_number_unblocked",
                                  "last_type_mission_selected",
                                  "last_type_mission_unblocked",
                                  "last_map_unblocked",
                                  "new_type_unblocked",
                                  "new_region_unblocked",
                                  "mode_extreme",
                                  "tutorial_status",
                                  "show_improve_tutorial",
                                  "isCopyScenes",
                                  "last_map_selected",
                                  "partidasjugadas",
                                  "money",
                                  "gold",
                                  "missiles",
                                  "radarcells",
                                  "bullets_hollow",
                                  "spankys",
                                  "dogs_received",
                                  "zombies_killed",
                                  "fbinitialgold",
                                  "maxfbfriends",
                                  "heart_every_minutes",
                                  "multiplier_coins",
                                  "multiplier_secretbox",
                                  "dinerogastado",
                                  "id_arma_primaria",
                                  "id_arma_selected",
                                  "id_arma_secundaria",
                                  "last_scrollzoom",
                                  "move_sensibilidad"};
    for (const char* control : {"btn_fire", "btn_swap", "btn_zoom", "btn_extras", "ui_panelbalas",
                                "btn_right", "btn_left", "btn_slider", "btn_pause"}) {
        // Nine controls with two axes give 18 keys, such as btn_fire_x and btn_fire_y.
        for (const char axis : {'x', 'y'}) keys.push_back(format("{}_{}", control, axis));
    }
    // Region 0 is included and so is the last region: with 3 regions this runs four times and adds
    // 40 keys. The weapon loop stops before its limit.
    for (int region = 0; region <= cinderwake().numero_regiones; ++region) add_region_keys(keys, region);
    for (int weapon = 0; weapon < tested_weapons; ++weapon) add_weapon_keys(keys, weapon);
    return keys;
}

/// Small, so that the game can still make sense of whatever key it lands in.
int any_value() {
    return random_int(0, 5);
}

}  // namespace

void write_every_save_key() {
    // These are the real keys of the game, so money, gold and tutorial status are overwritten too.
    for (const std::string& key : integer_keys()) SaveLoadData::saveInt(key, any_value());
    for (const char* key : plain_integer_keys) EncryptedPlayerPrefs::SetInt(key, any_value());
    SaveLoadData::saveFloat(save_key::rank, random_float(1, 5));
    SaveLoadData::saveString("email", format("player{}@example.org", any_value()));
    EncryptedPlayerPrefs::SetFloat("cam_aditional", random_float(0.7f, 1));
}

void read_every_save_key() {
    // The values read are dropped, so this pass exercises the loading itself and compares nothing
    // with what was written.
    for (const std::string& key : integer_keys()) SaveLoadData::loadInt(key);
    for (const char* key : plain_integer_keys) EncryptedPlayerPrefs::GetInt(key);
    SaveLoadData::loadFloat(save_key::aim_sensitivity);
    SaveLoadData::loadFloat(save_key::rank);
    SaveLoadData::loadString("email");
    EncryptedPlayerPrefs::GetFloat("cam_aditional");
}

}  // namespace ashfall
