#include <array>
#include <optional>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"

namespace ashfall {
namespace {

using Table = WeaponsManager;

constexpr int fully_upgraded = 4;

struct Levels {
    int power = 0;
    int stability = 0;
    int zoom = 0;
    int capacity = 0;
};

/// A stat lies on a straight line through its two table values, also at levels beyond them.
/// With whole numbers the division drops its remainder.
template <class Number>
Number at_level(Number base, Number upgraded, int level) {
    return base +
           (upgraded - base) * static_cast<Number>(level) / static_cast<Number>(Cinderwake::num_max_status);
}

float power_at(int id, int level) {
    return at_level(Table::damageShoot[id], Table::damageShoot_max[id], level);
}

float sway_at(int id, int level) {
    return at_level(Table::stability_amplitude[id].x, Table::stability_amplitude_max[id].x, level);
}

float zoom_at(int id, int level) {
    return at_level(Table::zoom_min[id], Table::zoom_max[id], level);
}

int capacity_at(int id, int level) {
    return at_level(Table::bullets_max[id], Table::bullets_max_max[id], level);
}

Levels saved_levels(int id) {
    const auto level = [id](WeaponStat stat) {
        return SaveLoadData::loadInt(save_key::weapon_level(id, stat));
    };
    return {level(WeaponStat::power), level(WeaponStat::stability), level(WeaponStat::zoom),
            level(WeaponStat::capacity)};
}

/// A lent weapon's zoom takes a share of its span first, so it can differ from `zoom_at` in the last bit.
float lent_zoom_at(int id, int level) {
    const float share =
        (Table::zoom_max[id] - Table::zoom_min[id]) / static_cast<float>(Cinderwake::num_max_status);
    return Table::zoom_min[id] + share * static_cast<float>(level);
}

/// The fields that hold a weapon's levels and what its stats come to at them.
struct ValueFields {
    int &power_level, &stability_level, &zoom_level, &capacity_level;
    float &power, &stability, &zoom;
    int& capacity;
};

void set_values(int id, Levels levels, const ValueFields& to) {
    to.power_level = levels.power;
    to.stability_level = levels.stability;
    to.zoom_level = levels.zoom;
    to.capacity_level = levels.capacity;
    to.power = power_at(id, levels.power);
    to.stability = sway_at(id, levels.stability);
    to.zoom = zoom_at(id, levels.zoom);
    to.capacity = capacity_at(id, levels.capacity);
}

void set_selected_values(int id, Levels levels) {
    set_values(id, levels,
               {Table::selected_status_upgrade_power, Table::selected_status_upgrade_stability,
                Table::selected_status_upgrade_zoom, Table::selected_status_upgrade_capacity,
                Table::selected_actual_power, Table::selected_actual_stability, Table::selected_actual_zoom,
                Table::selected_actual_capacity});
    Table::selected_actual_automatic = Table::automatic[id];
}

// The shop shows no automatic flag.
void set_shop_values(int id, Levels levels) {
    set_values(
        id, levels,
        {Table::shop_status_upgrade_power, Table::shop_status_upgrade_stability,
         Table::shop_status_upgrade_zoom, Table::shop_status_upgrade_capacity, Table::shop_actual_power,
         Table::shop_actual_stability, Table::shop_actual_zoom, Table::shop_actual_capacity});
}

template <class... Steps>
int step_price(int level, const Steps&... steps) {
    return std::array{steps[Table::id_arma_selected]..., 0}.at(level);
}

bool meets(int id, WeaponStat stat, int level, float requirement) {
    switch (stat) {
        case WeaponStat::power: return power_at(id, level) >= requirement;
        case WeaponStat::stability: return stability_score(sway_at(id, level)) >= requirement;
        case WeaponStat::zoom: return zoom_score(zoom_at(id, level)) >= zoom_score(requirement);
        case WeaponStat::capacity: return capacity_at(id, level) >= requirement;
    }
    return false;
}

int level_needed(WeaponStat stat, float requirement) {
    const bool holds_secondary = Table::id_arma_selected == Table::id_arma_secundaria;
    const int id = holds_secondary ? Table::id_arma_secundaria : Table::id_arma_primaria;
    for (int level = 0; level <= fully_upgraded + 1; ++level) {
        if (meets(id, stat, level, requirement)) return level;
    }
    return 0;
}

bool can_meet(int id, WeaponStat stat, float requirement) {
    return requirement == 0 || meets(id, stat, 0, requirement) ||
           meets(id, stat, fully_upgraded, requirement);
}

}  // namespace

float zoom_score(float zoom) {
    return (Cinderwake::zoom_max_value - zoom) * 0.5f;
}

int stability_score(float amplitude) {
    return 100 - ceil_to_int(amplitude / Cinderwake::stability_max_value * 100);
}

void WeaponsManager::update_parameters_selected() {
    set_selected_values(id_arma_selected, saved_levels(id_arma_selected));
}

void WeaponsManager::update_parameters_arma_cedida() {
    id_arma_selected = LoadMission::temporal_arma_cedida_id;
    set_selected_values(id_arma_selected, {.power = LoadMission::temporal_level_power_arma_cedida,
                                           .stability = LoadMission::temporal_level_stability_arma_cedida,
                                           .zoom = LoadMission::temporal_level_zoom_arma_cedida,
                                           .capacity = LoadMission::temporal_level_capacity_arma_cedida});
    selected_actual_zoom = lent_zoom_at(id_arma_selected, selected_status_upgrade_zoom);
}

void WeaponsManager::update_parameters_shop(int idweapon) {
    set_shop_values(idweapon, saved_levels(idweapon));
}

void WeaponsManager::update_parameters_shop_for_offerts(int idweapon, int offer_upgrade) {
    set_shop_values(idweapon, {offer_upgrade, offer_upgrade, offer_upgrade, offer_upgrade});
}

int WeaponsManager::mejora_power_selected(int indice) {
    return step_price(indice, mejora_power_1, mejora_power_2, mejora_power_3, mejora_power_4);
}

int WeaponsManager::mejora_stability_selected(int indice) {
    return step_price(indice, mejora_stability_1, mejora_stability_2, mejora_stability_3, mejora_stability_4);
}

int WeaponsManager::mejora_zoom_selected(int indice) {
    return step_price(indice, mejora_zoom_1, mejora_zoom_2, mejora_zoom_3, mejora_zoom_4);
}

int WeaponsManager::mejora_capacity_selected(int indice) {
    return step_price(indice, mejora_capacity_1, mejora_capacity_2, mejora_capacity_3, mejora_capacity_4);
}

int WeaponsManager::status_power_needed() {
    return level_needed(WeaponStat::power, LoadMission::mission_recomended_power);
}

int WeaponsManager::status_stability_needed() {
    return level_needed(WeaponStat::stability, LoadMission::mission_recomended_stability);
}

int WeaponsManager::status_zoom_needed() {
    return level_needed(WeaponStat::zoom, LoadMission::mission_recomended_zoom);
}

int WeaponsManager::status_capacidad_needed() {
    return level_needed(WeaponStat::capacity, static_cast<float>(LoadMission::mission_recomended_capacity));
}

int WeaponsManager::idweapon_minimum_requeriments(float req_power, float req_stab, float req_cap,
                                                  float req_zoom) {
    const int kind = is_primary[id_arma_selected];
    std::optional<int> suggestion;
    for (const int id : id_arma) {
        const bool qualifies = is_primary[id] == kind && can_meet(id, WeaponStat::power, req_power) &&
                               can_meet(id, WeaponStat::stability, req_stab) &&
                               can_meet(id, WeaponStat::capacity, req_cap) &&
                               can_meet(id, WeaponStat::zoom, req_zoom);
        if (qualifies && (!suggestion || orden_listado_arma[id] < orden_listado_arma[*suggestion]))
            suggestion = id;
    }
    return suggestion == WeaponId::collectors_rifle ? WeaponId::marksman_rifle : suggestion.value_or(0);
}

int WeaponsManager::suggested_for_mission() {
    return idweapon_minimum_requeriments(
        LoadMission::mission_recomended_power, LoadMission::mission_recomended_stability,
        static_cast<float>(LoadMission::mission_recomended_capacity), LoadMission::mission_recomended_zoom);
}

}  // namespace ashfall
