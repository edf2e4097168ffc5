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
    using Weapons = WeaponsManager;
    if (LoadMission::armamento_especifico) return;
    Weapons::load_if_needed();

    // Mission select hands a special mission with the helicopter or a crowd of zombies to the secondary.
    const bool secondary = LoadMission::mission_type == MissionType::special &&
                           (LoadMission::helicopter > 0 || LoadMission::mission_zombies_objetive > 2);
    const int carried = secondary ? Weapons::id_arma_secundaria : Weapons::id_arma_primaria;
    Weapons::id_arma_selected = carried;
    int weapon = Weapons::suggested_for_mission();
    if (Weapons::is_primary[weapon] != Weapons::is_primary[carried]) weapon = carried;

    (secondary ? Weapons::id_arma_secundaria : Weapons::id_arma_primaria) = Weapons::id_arma_selected =
        weapon;
    SaveLoadData::saveInt(save_key::weapon_unlocked(weapon), 1);
    SaveLoadData::saveInt(secondary ? save_key::secondary_weapon : save_key::primary_weapon, weapon);
    SaveLoadData::saveInt(save_key::selected_weapon, weapon);

    const auto save_level = [weapon](WeaponStat stat, int needed) {
        SaveLoadData::saveInt(save_key::weapon_level(weapon, stat),
                              std::clamp(needed, 0, Cinderwake::num_max_status));
    };
    save_level(WeaponStat::power, Weapons::status_power_needed());
    save_level(WeaponStat::stability, Weapons::status_stability_needed());
    save_level(WeaponStat::zoom, Weapons::status_zoom_needed());
    save_level(WeaponStat::capacity, Weapons::status_capacidad_needed());
}

}  // namespace ashfall
