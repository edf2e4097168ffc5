/*
 * Turns the weapon table's raw numbers into the texts and bars of the shop's stat sheet.
 * WeaponSheet::show fills four rows through fill_row, which gets a weapon's figures from
 * figures_of and scales the bars by the best maximum among weapons of the same kind. The current
 * values come from the table's shared `shop_actual_` fields, so those must hold the figures of the
 * weapon on show before show is called.
 */
#include "economy/shop/weapon_sheet.h"

#include <algorithm>
#include <cmath>

#include "core/text/language.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/text.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

/// A stat as the player reads it.
struct Figures {
    float current = 0;
    float minimum = 0;
    float maximum = 0;
    std::string unit;
};

// Rounds the score to one decimal, so 2.46 becomes 24.6, then 25, then 2.5.
float rounded_zoom(float zoom) {
    return std::nearbyint(zoom_score(zoom) * 10) / 10;
}

// The minimum and maximum belong to `id`, but the current value is whatever the `shop_actual_`
// fields hold at the time. For a weapon other than the one on show, just the range means anything.
Figures figures_of(int id, WeaponStat stat) {
    // The table keeps sway, which is turned into a score before it is shown. Of the amplitude, the
    // x part alone counts.
    const auto steadiness = [](float sway) { return static_cast<float>(stability_score(sway)); };
    switch (stat) {
        case WeaponStat::power:
            return {weapons_manager().shop_actual_power, weapons_manager().damageShoot[id],
                    weapons_manager().damageShoot_max[id], ""};
        case WeaponStat::zoom:
            return {rounded_zoom(weapons_manager().shop_actual_zoom),
                    rounded_zoom(weapons_manager().zoom_min[id]),
                    rounded_zoom(weapons_manager().zoom_max[id]), zoom_unit()};
        case WeaponStat::stability:
            return {steadiness(weapons_manager().shop_actual_stability),
                    steadiness(weapons_manager().stability_amplitude[id].x),
                    steadiness(weapons_manager().stability_amplitude_max[id].x), "%"};
        // Capacity leaves the switch for the return below, so every path out of the function
        // returns a value.
        case WeaponStat::capacity: break;
    }
    return {static_cast<float>(weapons_manager().shop_actual_capacity),
            static_cast<float>(weapons_manager().bullets_max[id]),
            static_cast<float>(weapons_manager().bullets_max_max[id]), ""};
}

// `is_primary` holds a weapon kind, not a yes or no, hence the comparison with `kind`.
float best_of_kind(int kind, WeaponStat stat) {
    // Starting from 1 keeps the result above zero, so fill_row can divide by it even when no
    // weapon matches.
    float best = 1;
    for (const int id : weapons_manager().id_arma) {
        if (weapons_manager().is_primary[id] == kind) best = std::max(best, figures_of(id, stat).maximum);
    }
    return best;
}

void fill_row(WeaponSheetRow& row, int id, WeaponStat stat, bool has_current) {
    const Figures figures = figures_of(id, stat);
    const auto text_of = [&](float value) {
        // `{:g}` drops trailing zeros: 80.0 with the unit "%" reads "80%", and 2.50 reads "2.5".
        return with_decimal_mark(format("{:g}{}", value, figures.unit));
    };
    // Without `has_current` just the text changes; the bar below is still set from the current
    // figure.
    row.current->set_text(has_current ? text_of(figures.current) : "-");
    row.minimum->set_text(text_of(figures.minimum));
    row.maximum->set_text(text_of(figures.maximum));

    // Bars are shares of the best maximum of the kind. With a best of 120, a current 60 fills 0.5
    // and a maximum of 90 fills 0.75.
    const float best = best_of_kind(weapons_manager().is_primary[id], stat);
    row.current_bar->set_value(figures.current / best);
    row.maximum_bar->set_value(figures.maximum / best);
}

}  // namespace

void WeaponSheetRow::describe(Schema& schema) {
    schema.field("current", &WeaponSheetRow::current);
    schema.field("minimum", &WeaponSheetRow::minimum);
    schema.field("maximum", &WeaponSheetRow::maximum);
    schema.field("current_bar", &WeaponSheetRow::current_bar);
    schema.field("maximum_bar", &WeaponSheetRow::maximum_bar);
}

void WeaponSheet::describe(Schema& schema) {
    schema.field("power", &WeaponSheet::power);
    schema.field("zoom", &WeaponSheet::zoom);
    schema.field("stability", &WeaponSheet::stability);
    schema.field("capacity", &WeaponSheet::capacity);
    schema.field("infrared", &WeaponSheet::infrared);
    schema.field("infrared_maximum", &WeaponSheet::infrared_maximum);
    schema.field("reload_time", &WeaponSheet::reload_time);
    schema.field("fire_interval", &WeaponSheet::fire_interval);
    schema.field("critical_rate", &WeaponSheet::critical_rate);
}

void WeaponSheet::show(int weapon, bool has_current) {
    fill_row(*power, weapon, WeaponStat::power, has_current);
    fill_row(*zoom, weapon, WeaponStat::zoom, has_current);
    fill_row(*stability, weapon, WeaponStat::stability, has_current);
    fill_row(*capacity, weapon, WeaponStat::capacity, has_current);

    // A weapon loaded bullet by bullet repeats its reload step for each bullet of the current
    // capacity: 0.5 seconds and 6 bullets read "3". Others reload in one step.
    const int loads = weapons_manager().tipo_recarga[weapon] == ReloadType::bullet_by_bullet
                          ? weapons_manager().shop_actual_capacity
                          : 1;
    infrared->set_text(
        with_decimal_mark(format("{:g}{}", weapons_manager().time_infrared_min[weapon], seconds_unit())));
    infrared_maximum->set_text(
        with_decimal_mark(format("{:g}{}", weapons_manager().time_infrared_max[weapon], seconds_unit())));
    reload_time->set_text(with_decimal_mark(
        format("{:g}", weapons_manager().time_next_recarga[weapon] * static_cast<float>(loads))));
    fire_interval->set_text(with_decimal_mark(format("{:g}", weapons_manager().time_next_fire[weapon])));
    // The rate is a fraction shown as a whole percentage, rounded up: 0.125 gives 12.5, then 13.
    critical_rate->set_number(ceil_to_int(weapons_manager().criticalhit_rate[weapon] * 100));
}

}  // namespace ashfall
