/*
 * Writes balancing tables, one text file for each region and type, with a row per mission. Each
 * mission file is loaded into the shared mission record, and the columns are then read from that
 * record and from the weapon suggested for it. The record is not put back, so after an export it
 * holds what the last load left there. Rows are appended and nothing here empties the files, so a
 * second export adds its rows below the first.
 */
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
// The order has to match the fields: the first twelve titles belong to mission_columns, the last
// five, from ARMA on, to weapon_columns.
constexpr std::string_view column_titles =
    "region;type;mission;reward;rewardZombie;headshots;humans;zombies;potencia;estabilidad;zoom;capacidad;"
    "ARMA;PotMin;StabMin;ZoomMin;CapMin\n";

/// Puts a weapon in the player's hand for as long as it lives.
class BorrowedWeapon {
public:
    explicit BorrowedWeapon(int weapon) {
        weapons_manager().id_arma_selected = weapons_manager().id_arma_primaria = weapon;
    }
    ~BorrowedWeapon() {
        weapons_manager().id_arma_selected = selected;
        weapons_manager().id_arma_primaria = primary;
    }
    BorrowedWeapon(const BorrowedWeapon&) = delete;
    BorrowedWeapon& operator=(const BorrowedWeapon&) = delete;

private:
    // Member initializers run before the constructor's body, so these hold the weapons from before
    // the change.
    int selected = weapons_manager().id_arma_selected;
    int primary = weapons_manager().id_arma_primaria;
};

std::string mission_columns() {
    const int zombies = load_mission().mission_zombies_objetive;
    const float zoom = load_mission().mission_recomended_zoom;
    // A day text that is not a number gives 0. For 30 zombies the zombie reward is 30 * 10 = 300.
    // The recommended zoom is a zoom value and is turned into a score here, except that 0 stays 0.
    return join_fields(load_mission().mission_map, load_mission().mission_type,
                       parse_int(load_mission().mission_daytext).value_or(0), load_mission().mission_reward,
                       zombies * money_per_zombie, zombies * cinderwake().money_for_headshot,
                       load_mission().human_died_permitted, zombies, load_mission().mission_recomended_power,
                       load_mission().mission_recomended_stability, zoom != 0 ? zoom_score(zoom) : 0.0f,
                       load_mission().mission_recomended_capacity);
}

std::string weapon_columns() {
    const int weapon = weapons_manager().suggested_for_mission();
    // The status calls take no weapon, so the suggested one has to be in hand while they run. The
    // old one returns only after the row has been built.
    const BorrowedWeapon in_hand(weapon);
    return join_fields(weapons_manager().arma_name[weapon], weapons_manager().status_power_needed(),
                       weapons_manager().status_stability_needed(), weapons_manager().status_zoom_needed(),
                       weapons_manager().status_capacidad_needed());
}

}  // namespace

void SaveMissions::export_estadisticas() {
    for (int region = 1; region <= exported_regions; ++region) {
        for (const int type : official_mission_types) {
            getFilesfromFolder(region, type, false);
            if (!filesFromPath.empty()) log_debug("EXISTEN {} FICHEROS", filesFromPath.size());
            // Walks the shared list itself, so nothing called inside the loop may refill it. A
            // mission that fails to load gets no row.
            for (const std::string& name : filesFromPath) {
                if (load_mission().carga_mision(name, region, type, 0))
                    export_missions_estadisticas_weapons(name);
            }
        }
    }
}

void SaveMissions::export_missions_estadisticas_weapons(std::string_view /*manualfilename*/) {
    const std::string row = format("{};{};\n", mission_columns(), weapon_columns());
    const std::string path =
        full_path(format("stadisticas_{}_{}.txt", load_mission().mission_map, load_mission().mission_type));
    // The titles go in only when the file is new, so they stand once, at the top.
    if (!file_exists(path)) {
        log_debug("Archivo inicial no existe");
        append_file(path, column_titles);
    }
    append_file(path, row);
}

}  // namespace ashfall
