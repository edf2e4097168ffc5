/*
 * Chooses a weapon for the mission already loaded, then writes it both to the weapons manager and
 * to the save. The slot is settled first, since it decides which carried weapon the suggestion is
 * measured against. The levels come last, when the chosen weapon is the selected one.
 */
#include "drive/outfitter.h"

#include <algorithm>

#include "core/missions/mission_record.h"
#include "core/save/save_keys.h"
#include "core/save/save_store.h"
#include "core/state/constants.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"

namespace ashfall {

void equip_as_recommended() {
    if (load_mission().armamento_especifico) return;
    weapons_manager().load_if_needed();

    // Mission select hands a special mission with the helicopter or a crowd of zombies to the secondary.
    const bool secondary = load_mission().mission_type == MissionType::special &&
                           (load_mission().helicopter > 0 || load_mission().mission_zombies_objetive > 2);
    const int carried = secondary ? weapons_manager().id_arma_secundaria : weapons_manager().id_arma_primaria;
    weapons_manager().id_arma_selected = carried;
    int weapon = weapons_manager().suggested_for_mission();
    // A suggestion of the other kind would not fit the slot, so the carried weapon stays and is
    // upgraded instead.
    if (weapons_manager().is_primary[weapon] != weapons_manager().is_primary[carried]) weapon = carried;

    (secondary ? weapons_manager().id_arma_secundaria : weapons_manager().id_arma_primaria) =
        weapons_manager().id_arma_selected = weapon;
    SaveLoadData::saveInt(save_key::weapon_unlocked(weapon), 1);
    SaveLoadData::saveInt(secondary ? save_key::secondary_weapon : save_key::primary_weapon, weapon);
    SaveLoadData::saveInt(save_key::selected_weapon, weapon);

    // Replaces the saved level, even a higher one. A need below 0 is saved as 0, and one above the
    // maximum as the maximum.
    const auto save_level = [weapon](WeaponStat stat, int needed) {
        SaveLoadData::saveInt(save_key::weapon_level(weapon, stat),
                              std::clamp(needed, 0, cinderwake().num_max_status));
    };
    save_level(WeaponStat::power, weapons_manager().status_power_needed());
    save_level(WeaponStat::stability, weapons_manager().status_stability_needed());
    save_level(WeaponStat::zoom, weapons_manager().status_zoom_needed());
    save_level(WeaponStat::capacity, weapons_manager().status_capacidad_needed());
}

}  // namespace ashfall
