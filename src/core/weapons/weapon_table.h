#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/state/constants.h"
#include "core/utility/checked_list.h"
#include "platform/base/process_state.h"
#include "platform/math/vector.h"
#include "platform/scene/ref.h"

namespace ashfall {

class Fields;
class Object;

/// A row of the weapon table could not be read.
class ParsingWeaponException : public std::exception {
public:
    const char* what() const noexcept override { return "ParsingWeaponException"; }

    std::string p = "Error while parsing weapons";
};

/// A zoom value as the player sees it: the larger, the stronger.
float zoom_score(float zoom);
/// A sway amplitude as a percentage: the larger, the steadier.
int stability_score(float amplitude);

/// The weapon table as lists by weapon id, the weapons equipped, and their values at the upgrade levels
/// bought. An id outside the table throws std::out_of_range.
struct WeaponsManager {
    /// Reads the table that the preferences choose.
    void Load_armas();
    /// Loads the table and equips the saved weapons, unless that has been done. True when it had not.
    bool load_if_needed();
    void parseWeapons(std::string_view data);
    void parseExtraParams(const Fields& weapondata);

    /// Fills the `selected_` values for the weapon in hand.
    void update_parameters_selected();
    /// Puts the mission's lent weapon in hand, at the mission's levels.
    void update_parameters_arma_cedida();
    /// Fills the `shop_` values.
    void update_parameters_shop(int idweapon);
    void update_parameters_shop_for_offerts(int idweapon, int offer_upgrade);

    // The price of the step from a level to the next, for the weapon in hand. It is 0 at the last level,
    // and negative for a capacity step that only a video can buy.
    int mejora_power_selected(int indice);
    int mejora_stability_selected(int indice);
    int mejora_zoom_selected(int indice);
    int mejora_capacity_selected(int indice);

    // The lowest level at which the equipped weapon meets the mission's recommendation. It is 5 when one
    // more upgrade than there is would do, and 0 when not even that would.
    int status_power_needed();
    int status_stability_needed();
    int status_zoom_needed();
    int status_capacidad_needed();

    /// The shop's first weapon, of the kind in hand, that can meet each requirement other than 0; else 0.
    int idweapon_minimum_requeriments(float req_power, float req_stab, float req_cap, float req_zoom);
    /// The same for the current mission's recommendations.
    int suggested_for_mission();

    /// Whether the region that sells the weapon is open.
    bool CheckRegionAvailability(int id);
    int GetWeaponRegion(int id);
    /// The region that sells it as the player reads it, "1-JACKSONVILLE" in the current language; the
    /// name after the number is a key of the language tables. Empty for a weapon sold anywhere.
    std::string shown_region(int id);
    /// The table's name is a key of the language tables, so that supplies can be called what they are.
    std::string shown_name(int id);
    bool IsWeaponAvailable(int id) { return id < id_arma.count(); }

    /// The model that the player holds; none for a weapon of a content bundle.
    Ref<Object> InstantiateWeapon(int id);

    bool weapons_loaded = false;
    int numWeapons = 14;
    int armas_primarias_total = 0;
    int armas_secundarias_total = 0;
    int armas_consumibles_total = 0;

    int id_arma_selected = WeaponId::none;  ///< In hand.
    int id_arma_primaria = 0;
    int id_arma_secundaria = 0;

    // What a weapon is.
    CheckedList<int> id_arma;
    CheckedList<int> is_primary;  ///< A WeaponKind.
    CheckedList<std::string> arma_name;
    CheckedList<std::string> arma_prefab_name;    ///< For a consumable, also its save key.
    CheckedList<std::string> weapon_description;  ///< A key of the language tables.
    CheckedList<bool> is_frombundle;

    // The four stats, each at level 0 and fully upgraded.
    CheckedList<float> damageShoot, damageShoot_max;
    CheckedList<Vec3> stability_amplitude, stability_amplitude_max;
    CheckedList<float> zoom_min, zoom_max;  ///< A smaller value is a stronger zoom.
    CheckedList<int> bullets_max, bullets_max_max;

    // How it handles.
    CheckedList<float> pulso;  ///< The rate of the sway.
    CheckedList<float> time_next_fire;
    CheckedList<float> time_next_recarga;  ///< For each bullet, where they go in one by one.
    CheckedList<int> tipo_recarga;         ///< A ReloadType.
    CheckedList<int> automatic;
    CheckedList<float> criticalhit_rate;
    CheckedList<float> forceShoot;
    CheckedList<float> time_infrared_min, time_infrared_max;
    CheckedList<int> has_mirilla_zoom;  ///< 1 with a telescopic sight.
    CheckedList<std::string> zoom_text;
    CheckedList<float> muzzle_offset;

    // In the shop.
    CheckedList<int> price;
    CheckedList<int> ismoneyorgold;            ///< A Currency.
    CheckedList<int> orden_listado_arma;       ///< Its place among its kind.
    CheckedList<std::string> region_asociada;  ///< "0" for anywhere, else "2-NAME".

    // The steps to levels 1 to 4: their prices, their seconds, and the gold that ends the wait.
    CheckedList<int> mejora_power_1, mejora_power_2, mejora_power_3, mejora_power_4;
    CheckedList<int> mejora_stability_1, mejora_stability_2, mejora_stability_3, mejora_stability_4;
    CheckedList<int> mejora_zoom_1, mejora_zoom_2, mejora_zoom_3, mejora_zoom_4;
    CheckedList<int> mejora_capacity_1, mejora_capacity_2, mejora_capacity_3, mejora_capacity_4;
    CheckedList<int> upgrade_times_1, upgrade_times_2, upgrade_times_3, upgrade_times_4;
    CheckedList<int> upgrade_gold_1, upgrade_gold_2, upgrade_gold_3, upgrade_gold_4;

    // The weapon in hand.
    int selected_status_upgrade_power = 0;
    int selected_status_upgrade_stability = 0;
    int selected_status_upgrade_zoom = 0;
    int selected_status_upgrade_capacity = 0;
    float selected_actual_power = 0;
    float selected_actual_stability = 0;  ///< A sway amplitude, not a score.
    float selected_actual_zoom = 0;
    int selected_actual_capacity = 0;
    int selected_actual_automatic = 0;

    // The weapon that the shop shows.
    int shop_status_upgrade_power = 0;
    int shop_status_upgrade_stability = 0;
    int shop_status_upgrade_zoom = 0;
    int shop_status_upgrade_capacity = 0;
    float shop_actual_power = 0;
    float shop_actual_stability = 0;
    float shop_actual_zoom = 0;
    int shop_actual_capacity = 0;
};

/// The process's one `WeaponsManager`, made when it is first asked for.
inline WeaponsManager& weapons_manager() {
    return process_wide<WeaponsManager>();
}

}  // namespace ashfall
