/*
 * Works out what a weapon's stats come to at an upgrade level and compares them with what a
 * mission asks. The formulas take two table values per stat and a level that comes from the save,
 * the current mission or an offer. `set_values` writes the results to the `selected_` or `shop_`
 * fields, while the price and requirement methods return theirs directly. Everything reads the
 * shared `weapons_manager()`, so the table must be loaded and a weapon in hand before these
 * methods are called.
 */
#include <array>
#include <optional>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"

namespace ashfall {
namespace {

// The highest level that can be bought. `at_level` divides by `num_max_status` instead, so level 4
// gives the table's upgraded value only while the two numbers agree.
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
    // The multiplication comes first to keep whole numbers exact at the top. With a divisor of 4,
    // a capacity from 10 to 15 gives 11, 12, 13 and 15 at levels 1 to 4; dividing first would end
    // at 14.
    return base +
           (upgraded - base) * static_cast<Number>(level) / static_cast<Number>(cinderwake().num_max_status);
}

float power_at(int id, int level) {
    return at_level(weapons_manager().damageShoot[id], weapons_manager().damageShoot_max[id], level);
}

// Only the x part of the amplitude counts here; y and z play no part in levels or requirements.
float sway_at(int id, int level) {
    return at_level(weapons_manager().stability_amplitude[id].x,
                    weapons_manager().stability_amplitude_max[id].x, level);
}

float zoom_at(int id, int level) {
    return at_level(weapons_manager().zoom_min[id], weapons_manager().zoom_max[id], level);
}

int capacity_at(int id, int level) {
    return at_level(weapons_manager().bullets_max[id], weapons_manager().bullets_max_max[id], level);
}

Levels saved_levels(int id) {
    const auto level = [id](WeaponStat stat) {
        return SaveLoadData::loadInt(save_key::weapon_level(id, stat));
    };
    // Filled by position, so the order must match the fields of `Levels`. They are all ints, and a
    // swap would still compile.
    return {level(WeaponStat::power), level(WeaponStat::stability), level(WeaponStat::zoom),
            level(WeaponStat::capacity)};
}

/// A lent weapon's zoom takes a share of its span first, so it can differ from `zoom_at` in the last bit.
float lent_zoom_at(int id, int level) {
    const float share = (weapons_manager().zoom_max[id] - weapons_manager().zoom_min[id]) /
                        static_cast<float>(cinderwake().num_max_status);
    return weapons_manager().zoom_min[id] + share * static_cast<float>(level);
}

/// The fields that hold a weapon's levels and what its stats come to at them.
struct ValueFields {
    // References let `set_values` write straight into the manager. The two callers bind them by
    // position, so the order here and in their braces must stay the same.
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
    set_values(
        id, levels,
        {weapons_manager().selected_status_upgrade_power, weapons_manager().selected_status_upgrade_stability,
         weapons_manager().selected_status_upgrade_zoom, weapons_manager().selected_status_upgrade_capacity,
         weapons_manager().selected_actual_power, weapons_manager().selected_actual_stability,
         weapons_manager().selected_actual_zoom, weapons_manager().selected_actual_capacity});
    // Upgrades do not change this flag, so it comes from the table as it is.
    weapons_manager().selected_actual_automatic = weapons_manager().automatic[id];
}

// The shop shows no automatic flag.
void set_shop_values(int id, Levels levels) {
    set_values(id, levels,
               {weapons_manager().shop_status_upgrade_power, weapons_manager().shop_status_upgrade_stability,
                weapons_manager().shop_status_upgrade_zoom, weapons_manager().shop_status_upgrade_capacity,
                weapons_manager().shop_actual_power, weapons_manager().shop_actual_stability,
                weapons_manager().shop_actual_zoom, weapons_manager().shop_actual_capacity});
}

// Level 0 picks the price in the first list, level 3 the one in the fourth, and level 4 the
// closing 0. A level below 0 or above 4 throws std::out_of_range.
template <class... Steps>
int step_price(int level, const Steps&... steps) {
    return std::array{steps[weapons_manager().id_arma_selected]..., 0}.at(level);
}

bool meets(int id, WeaponStat stat, int level, float requirement) {
    switch (stat) {
        case WeaponStat::power: return power_at(id, level) >= requirement;
        // The requirement is already a score here, while the table holds an amplitude, so only the
        // weapon's side is converted.
        case WeaponStat::stability: return stability_score(sway_at(id, level)) >= requirement;
        // A zoom requirement is a raw zoom value, so both sides are converted. That turns the
        // comparison round: a weapon at 20 meets a requirement of 30, because the smaller value
        // scores higher.
        case WeaponStat::zoom: return zoom_score(zoom_at(id, level)) >= zoom_score(requirement);
        case WeaponStat::capacity: return capacity_at(id, level) >= requirement;
    }
    return false;
}

int level_needed(WeaponStat stat, float requirement) {
    const bool holds_secondary = weapons_manager().id_arma_selected == weapons_manager().id_arma_secundaria;
    // A weapon in hand that is not the equipped secondary, such as a lent one, is judged by the
    // equipped primary.
    const int id =
        holds_secondary ? weapons_manager().id_arma_secundaria : weapons_manager().id_arma_primaria;
    // Goes one level past the last, where `at_level` carries the line on. With a divisor of 4, a
    // power from 40 to 80 comes to 90 at level 5, so a requirement of 85 returns 5 and one of 95
    // returns 0.
    for (int level = 0; level <= fully_upgraded + 1; ++level) {
        if (meets(id, stat, level, requirement)) return level;
    }
    return 0;
}

// A stat runs in one direction between its ends, so testing levels 0 and 4 covers those between.
// The test for 0 must stay separate: as a zoom value, 0 would ask for a stronger zoom than any
// positive one.
bool can_meet(int id, WeaponStat stat, float requirement) {
    return requirement == 0 || meets(id, stat, 0, requirement) ||
           meets(id, stat, fully_upgraded, requirement);
}

}  // namespace

// Half the distance below `zoom_max_value`. If that were 60, a zoom of 20 would score 20; a zoom
// above it scores less than 0.
float zoom_score(float zoom) {
    return (cinderwake().zoom_max_value - zoom) * 0.5f;
}

int stability_score(float amplitude) {
    // The sway is rounded up, so the score is rounded down: an amplitude of a third of
    // `stability_max_value` scores 100 - 34 = 66. One above that maximum gives a negative score.
    return 100 - ceil_to_int(amplitude / cinderwake().stability_max_value * 100);
}

// The fields are a snapshot. Call this again after the weapon in hand or one of its saved levels
// changes.
void WeaponsManager::update_parameters_selected() {
    set_selected_values(id_arma_selected, saved_levels(id_arma_selected));
}

void WeaponsManager::update_parameters_arma_cedida() {
    // Only the weapon in hand changes; the equipped primary and secondary keep their ids.
    id_arma_selected = load_mission().temporal_arma_cedida_id;
    set_selected_values(id_arma_selected, {.power = load_mission().temporal_level_power_arma_cedida,
                                           .stability = load_mission().temporal_level_stability_arma_cedida,
                                           .zoom = load_mission().temporal_level_zoom_arma_cedida,
                                           .capacity = load_mission().temporal_level_capacity_arma_cedida});
    // Must follow `set_selected_values`, which sets the level read here and writes the zoom that
    // this line replaces.
    selected_actual_zoom = lent_zoom_at(id_arma_selected, selected_status_upgrade_zoom);
}

void WeaponsManager::update_parameters_shop(int idweapon) {
    set_shop_values(idweapon, saved_levels(idweapon));
}

// Shows the weapon with the same level in all four stats, whatever the save says.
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
    return level_needed(WeaponStat::power, load_mission().mission_recomended_power);
}

int WeaponsManager::status_stability_needed() {
    return level_needed(WeaponStat::stability, load_mission().mission_recomended_stability);
}

int WeaponsManager::status_zoom_needed() {
    return level_needed(WeaponStat::zoom, load_mission().mission_recomended_zoom);
}

int WeaponsManager::status_capacidad_needed() {
    return level_needed(WeaponStat::capacity, static_cast<float>(load_mission().mission_recomended_capacity));
}

// Capacity comes before zoom here, unlike the order used elsewhere in the file. All four are
// floats, so a swapped call would compile.
int WeaponsManager::idweapon_minimum_requeriments(float req_power, float req_stab, float req_cap,
                                                  float req_zoom) {
    const int kind = is_primary[id_arma_selected];
    std::optional<int> suggestion;
    // Each id read from the table also serves as the index into the other lists.
    for (const int id : id_arma) {
        const bool qualifies = is_primary[id] == kind && can_meet(id, WeaponStat::power, req_power) &&
                               can_meet(id, WeaponStat::stability, req_stab) &&
                               can_meet(id, WeaponStat::capacity, req_cap) &&
                               can_meet(id, WeaponStat::zoom, req_zoom);
        // The lowest place in the shop's order wins, and on a tie the weapon found first stays.
        if (qualifies && (!suggestion || orden_listado_arma[id] < orden_listado_arma[*suggestion]))
            suggestion = id;
    }
    // The exchange is made on the final choice, without another search. An empty suggestion equals
    // no id, so it goes on to `value_or` and returns 0.
    return suggestion == WeaponId::collectors_rifle ? WeaponId::marksman_rifle : suggestion.value_or(0);
}

int WeaponsManager::suggested_for_mission() {
    return idweapon_minimum_requeriments(load_mission().mission_recomended_power,
                                         load_mission().mission_recomended_stability,
                                         static_cast<float>(load_mission().mission_recomended_capacity),
                                         load_mission().mission_recomended_zoom);
}

}  // namespace ashfall
