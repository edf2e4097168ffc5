#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/text/fields.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace ashfall {
namespace {

constexpr int exported_regions = 4;
constexpr int money_per_zombie = 10;
constexpr std::string_view column_titles =
    "region;type;mission;reward;rewardZombie;headshots;humans;zombies;potencia;estabilidad;zoom;capacidad;"
    "ARMA;PotMin;StabMin;ZoomMin;CapMin\n";

/// Puts a weapon in the player's hand for as long as it lives.
class BorrowedWeapon {
public:
    explicit BorrowedWeapon(int weapon) {
        WeaponsManager::id_arma_selected = WeaponsManager::id_arma_primaria = weapon;
    }
    ~BorrowedWeapon() {
        WeaponsManager::id_arma_selected = selected;
        WeaponsManager::id_arma_primaria = primary;
    }
    BorrowedWeapon(const BorrowedWeapon&) = delete;
    BorrowedWeapon& operator=(const BorrowedWeapon&) = delete;

private:
    int selected = WeaponsManager::id_arma_selected;
    int primary = WeaponsManager::id_arma_primaria;
};

std::string mission_columns() {
    const int zombies = LoadMission::mission_zombies_objetive;
    const float zoom = LoadMission::mission_recomended_zoom;
    return join_fields(LoadMission::mission_map, LoadMission::mission_type,
                       parse_int(LoadMission::mission_daytext).value_or(0), LoadMission::mission_reward,
                       zombies * money_per_zombie, zombies * Cinderwake::money_for_headshot,
                       LoadMission::human_died_permitted, zombies, LoadMission::mission_recomended_power,
                       LoadMission::mission_recomended_stability, zoom != 0 ? zoom_score(zoom) : 0.0f,
                       LoadMission::mission_recomended_capacity);
}

std::string weapon_columns() {
    const int weapon = WeaponsManager::suggested_for_mission();
    const BorrowedWeapon in_hand(weapon);
    return join_fields(WeaponsManager::arma_name[weapon], WeaponsManager::status_power_needed(),
                       WeaponsManager::status_stability_needed(), WeaponsManager::status_zoom_needed(),
                       WeaponsManager::status_capacidad_needed());
}

}  // namespace

void SaveMissions::export_estadisticas() {
    for (int region = 1; region <= exported_regions; ++region) {
        for (const int type : official_mission_types) {
            getFilesfromFolder(region, type, false);
            if (!filesFromPath.empty()) log_debug("EXISTEN {} FICHEROS", filesFromPath.size());
            for (const std::string& name : filesFromPath) {
                if (LoadMission::carga_mision(name, region, type, 0))
                    export_missions_estadisticas_weapons(name);
            }
        }
    }
}

void SaveMissions::export_missions_estadisticas_weapons(std::string_view /*manualfilename*/) {
    const std::string row = format("{};{};\n", mission_columns(), weapon_columns());
    const std::string path =
        full_path(format("stadisticas_{}_{}.txt", LoadMission::mission_map, LoadMission::mission_type));
    if (!file_exists(path)) {
        log_debug("Archivo inicial no existe");
        append_file(path, column_titles);
    }
    append_file(path, row);
}

}  // namespace ashfall
