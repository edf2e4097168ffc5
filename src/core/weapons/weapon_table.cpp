/*
 * Reads the weapon table, one weapon per line, into the parallel lists of `weapons_manager()`.
 * `for_each_column` is the one map from column positions to lists, and both clearing and reading
 * go through it. `load_if_needed` has `Load_armas` pick and parse a table, then takes the equipped
 * weapons from the save. The methods after that look up a weapon's region, name or model by id,
 * and need a loaded table.
 */
#include "core/weapons/weapon_table.h"

#include "core/config/content_bundles.h"
#include "core/save/save_store.h"
#include "core/text/fields.h"
#include "core/text/language.h"
#include "core/text/text_asset.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr std::string_view weapon_bundle_name;
// Fixed columns end at 88. From here on a row holds pairs of label and value, so a new fixed
// column would have to move this number.
constexpr int first_optional_position = 89;

/// Calls `visit(position, list)` for each column, from left to right. The positions between hold labels.
template <class Visit>
void for_each_column(Visit visit) {
    WeaponsManager& table = weapons_manager();
    // Gives neighbouring positions to the lists in the order written. The call with 42 visits 42
    // to 45, and the next starts at 47 because 46 holds a label.
    const auto run = [&visit](int position, auto&... lists) { (visit(position++, lists), ...); };
    run(0, table.id_arma);
    run(2, table.is_primary, table.arma_name, table.arma_prefab_name);
    // A vector takes three positions, here 6 to 8, which is why the next column starts at 10.
    run(6, table.stability_amplitude);
    run(10, table.stability_amplitude_max);
    run(14, table.pulso);
    run(16, table.zoom_max);
    run(18, table.zoom_min);
    run(20, table.bullets_max);
    run(22, table.bullets_max_max);
    run(24, table.time_next_fire);
    run(26, table.time_next_recarga);
    run(28, table.forceShoot);
    run(30, table.damageShoot);
    run(32, table.damageShoot_max);
    run(34, table.time_infrared_min);
    run(36, table.time_infrared_max);
    run(38, table.has_mirilla_zoom);
    run(40, table.zoom_text);
    run(42, table.mejora_power_1, table.mejora_power_2, table.mejora_power_3, table.mejora_power_4);
    run(47, table.mejora_stability_1, table.mejora_stability_2, table.mejora_stability_3,
        table.mejora_stability_4);
    run(52, table.mejora_zoom_1, table.mejora_zoom_2, table.mejora_zoom_3, table.mejora_zoom_4);
    run(57, table.mejora_capacity_1, table.mejora_capacity_2, table.mejora_capacity_3,
        table.mejora_capacity_4);
    run(62, table.price);
    run(64, table.weapon_description);
    run(66, table.muzzle_offset);
    run(68, table.automatic);
    run(70, table.tipo_recarga);
    run(72, table.upgrade_times_1, table.upgrade_times_2, table.upgrade_times_3, table.upgrade_times_4);
    run(77, table.upgrade_gold_1, table.upgrade_gold_2, table.upgrade_gold_3, table.upgrade_gold_4);
    run(82, table.orden_listado_arma);
    run(84, table.ismoneyorgold);
    run(86, table.region_asociada);
    run(88, table.criticalhit_rate);
}

// The element type of a list picks the overload, so changing a list's type in the struct also
// changes how its column is read. Each overload adds exactly one element, which keeps the lists
// the same length.
void append(const Fields& row, int position, CheckedList<int>& list) {
    list.push_back(row.integer(position));
}

void append(const Fields& row, int position, CheckedList<float>& list) {
    list.push_back(row.number(position));
}

void append(const Fields& row, int position, CheckedList<std::string>& list) {
    list.push_back(row.text(position));
}

void append(const Fields& row, int position, CheckedList<Vec3>& list) {
    list.push_back({row.number(position), row.number(position + 1), row.number(position + 2)});
}

void clear_table() {
    for_each_column([](int /*position*/, auto& list) { list.clear(); });
    // This list and the totals are not columns, so `for_each_column` misses them. Without the
    // reset, a second parse would add to the old values.
    weapons_manager().is_frombundle.clear();
    weapons_manager().armas_primarias_total = weapons_manager().armas_secundarias_total =
        weapons_manager().armas_consumibles_total = 0;
}

void count_kind(int kind) {
    if (kind == WeaponKind::primary) ++weapons_manager().armas_primarias_total;
    if (kind == WeaponKind::secondary) ++weapons_manager().armas_secundarias_total;
    if (kind == WeaponKind::consumable) ++weapons_manager().armas_consumibles_total;
}

void read_row(const Fields& row) {
    for_each_column([&row](int position, auto& list) { append(row, position, list); });
    count_kind(weapons_manager().is_primary.back());
    // Must come before `parseExtraParams`, which overwrites the last element. In the other order
    // it would change the previous weapon's flag.
    weapons_manager().is_frombundle.push_back(false);
    weapons_manager().parseExtraParams(row);
}

/// A save keeps the table that it began with, and a trial group can be given another.
std::string_view chosen_table() {
    // The first match wins, so a trial group outranks what the save began with: with
    // `abtest_weapons307` at "B" and `narmas` at 1, the result is "armamento_307".
    if (preferences().get_text("abtest_weapons309") == "B") return "armamento_309";
    if (preferences().get_text("abtest_weapons307") == "B") return "armamento_307";
    if (preferences().get_int("nArm") == 1) return "armamento_new";
    if (preferences().get_int("narmas") == 1) return "armamento";
    return "armamento_old";
}

/// The number in front of the region's name.
std::string region_part(int id) {
    return split(weapons_manager().region_asociada[id], '-').front();
}

}  // namespace

void WeaponsManager::Load_armas() {
    const std::string_view table = chosen_table();
    log_debug("LOAD ARMAS");
    try {
        parseWeapons(text_asset(table));
    } catch (const ParsingWeaponException& exception) {
        log_error("{}Rolling back to built in version", exception.what());
        parseWeapons(text_asset(table));
        asset_bundle_loader_manager().Unload(weapon_bundle_name, true);
    }
}

bool WeaponsManager::load_if_needed() {
    // Setting the weapon in hand to `none` is enough to make the next call read the table and the
    // equipped ids again.
    if (weapons_loaded && id_arma_selected != WeaponId::none) return false;
    Load_armas();
    id_arma_selected = SaveLoadData::loadInt(save_key::selected_weapon, WeaponId::starter_primary);
    id_arma_primaria = SaveLoadData::loadInt(save_key::primary_weapon, WeaponId::starter_primary);
    id_arma_secundaria = SaveLoadData::loadInt(save_key::secondary_weapon, WeaponId::starter_secondary);
    return true;
}

void WeaponsManager::parseWeapons(std::string_view data) {
    // Clearing first lets a parse follow a failed one, which leaves the rows read so far in the
    // lists and does not update `numWeapons`.
    clear_table();
    int rows = 0;
    for (const std::string& line : split_lines(data)) {
        // Counted before reading, so the logged line number starts at 1.
        ++rows;
        try {
            read_row(Fields(line));
        } catch (const DataError& error) {
            log_error("weapon table: line {}: {}", rows, error.what());
            // The cause goes only to the log; the caller learns just that the table could not be
            // read.
            throw ParsingWeaponException();
        }
    }
    numWeapons = rows;
    // An empty table does not count as loaded, but it does not clear the flag from an earlier load
    // either.
    if (rows > 0) weapons_loaded = true;
}

void WeaponsManager::parseExtraParams(const Fields& weapondata) {
    // Steps over pairs: "BUNDLE" at 89 takes its value from 90, and only 1 sets the flag. Other
    // labels are ignored, and the last "BUNDLE" counts.
    for (int label = first_optional_position; label < weapondata.count(); label += 2) {
        if (weapondata.text(label) == "BUNDLE")
            is_frombundle[is_frombundle.count() - 1] = weapondata.integer(label + 1) == 1;
    }
}

bool WeaponsManager::CheckRegionAvailability(int id) {
    const int region = GetWeaponRegion(id);
    // Region 1 is open without a look at the save, which also covers weapons sold anywhere.
    return region == 1 || SaveLoadData::loadInt(save_key::region_unlocked(region)) == 1;
}

int WeaponsManager::GetWeaponRegion(int id) {
    // "0" becomes 1 and "2-NAME" becomes 2. A front part that is not a number gives 0.
    return region_asociada[id] == "0" ? 1 : parse_int(region_part(id)).value_or(0);
}

std::string WeaponsManager::shown_region(int id) {
    const std::string& column = region_asociada[id];
    if (column == "0") return {};
    const std::size_t dash = column.find('-');
    if (dash == std::string::npos) return column;
    // Only the first dash separates, so a key may contain dashes itself.
    return format("{}-{}", column.substr(0, dash), load_language().gettext(column.substr(dash + 1)));
}

std::string WeaponsManager::shown_name(int id) {
    return load_language().gettext(arma_name[id]);
}

Ref<Object> WeaponsManager::InstantiateWeapon(int id) {
    // Callers must expect an empty reference for these weapons.
    if (is_frombundle[id]) return {};
    const std::string model = format("Prefabs/{}_game", arma_prefab_name[id]);
    // Checked ahead of `instantiate` so that the error names both the weapon and the template.
    if (!template_exists(model)) throw DataError(format("weapon {} has no template {}", id, model));
    return instantiate(model);
}

}  // namespace ashfall
