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
    static void Load_armas();
    /// Loads the table and equips the saved weapons, unless that has been done. True when it had not.
    static bool load_if_needed();
    static void parseWeapons(std::string_view data);
    static void parseExtraParams(const Fields& weapondata);

    /// Fills the `selected_` values for the weapon in hand.
    static void update_parameters_selected();
    /// Puts the mission's lent weapon in hand, at the mission's levels.
    static void update_parameters_arma_cedida();
    /// Fills the `shop_` values.
    static void update_parameters_shop(int idweapon);
    static void update_parameters_shop_for_offerts(int idweapon, int offer_upgrade);

    // The price of the step from a level to the next, for the weapon in hand. It is 0 at the last level,
    // and negative for a capacity step that only a video can buy.
    static int mejora_power_selected(int indice);
    static int mejora_stability_selected(int indice);
    static int mejora_zoom_selected(int indice);
    static int mejora_capacity_selected(int indice);

    // The lowest level at which the equipped weapon meets the mission's recommendation. It is 5 when one
    // more upgrade than there is would do, and 0 when not even that would.
    static int status_power_needed();
    static int status_stability_needed();
    static int status_zoom_needed();
    static int status_capacidad_needed();

    /// The shop's first weapon, of the kind in hand, that can meet each requirement other than 0; else 0.
    static int idweapon_minimum_requeriments(float req_power, float req_stab, float req_cap, float req_zoom);
    /// The same for the current mission's recommendations.
    static int suggested_for_mission();

    /// Whether the region that sells the weapon is open.
    static bool CheckRegionAvailability(int id);
    static int GetWeaponRegion(int id);
    /// The region that sells it as the player reads it, "1-JACKSONVILLE" in the current language; the
    /// name after the number is a key of the language tables. Empty for a weapon sold anywhere.
    static std::string shown_region(int id);
    /// The table's name is a key of the language tables, so that supplies can be called what they are.
    static std::string shown_name(int id);
    static bool IsWeaponAvailable(int id) { return id < id_arma.count(); }

    /// The model that the player holds; none for a weapon of a content bundle.
    static Ref<Object> InstantiateWeapon(int id);

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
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
    static inline Values& values = process_wide<Values>();

    static inline auto& weapons_loaded = values.weapons_loaded;
    static inline auto& numWeapons = values.numWeapons;
    static inline auto& armas_primarias_total = values.armas_primarias_total;
    static inline auto& armas_secundarias_total = values.armas_secundarias_total;
    static inline auto& armas_consumibles_total = values.armas_consumibles_total;
    static inline auto& id_arma_selected = values.id_arma_selected;
    static inline auto& id_arma_primaria = values.id_arma_primaria;
    static inline auto& id_arma_secundaria = values.id_arma_secundaria;
    static inline auto& id_arma = values.id_arma;
    static inline auto& is_primary = values.is_primary;
    static inline auto& arma_name = values.arma_name;
    static inline auto& arma_prefab_name = values.arma_prefab_name;
    static inline auto& weapon_description = values.weapon_description;
    static inline auto& is_frombundle = values.is_frombundle;
    static inline auto& damageShoot = values.damageShoot;
    static inline auto& damageShoot_max = values.damageShoot_max;
    static inline auto& stability_amplitude = values.stability_amplitude;
    static inline auto& stability_amplitude_max = values.stability_amplitude_max;
    static inline auto& zoom_min = values.zoom_min;
    static inline auto& zoom_max = values.zoom_max;
    static inline auto& bullets_max = values.bullets_max;
    static inline auto& bullets_max_max = values.bullets_max_max;
    static inline auto& pulso = values.pulso;
    static inline auto& time_next_fire = values.time_next_fire;
    static inline auto& time_next_recarga = values.time_next_recarga;
    static inline auto& tipo_recarga = values.tipo_recarga;
    static inline auto& automatic = values.automatic;
    static inline auto& criticalhit_rate = values.criticalhit_rate;
    static inline auto& forceShoot = values.forceShoot;
    static inline auto& time_infrared_min = values.time_infrared_min;
    static inline auto& time_infrared_max = values.time_infrared_max;
    static inline auto& has_mirilla_zoom = values.has_mirilla_zoom;
    static inline auto& zoom_text = values.zoom_text;
    static inline auto& muzzle_offset = values.muzzle_offset;
    static inline auto& price = values.price;
    static inline auto& ismoneyorgold = values.ismoneyorgold;
    static inline auto& orden_listado_arma = values.orden_listado_arma;
    static inline auto& region_asociada = values.region_asociada;
    static inline auto& mejora_power_1 = values.mejora_power_1;
    static inline auto& mejora_power_2 = values.mejora_power_2;
    static inline auto& mejora_power_3 = values.mejora_power_3;
    static inline auto& mejora_power_4 = values.mejora_power_4;
    static inline auto& mejora_stability_1 = values.mejora_stability_1;
    static inline auto& mejora_stability_2 = values.mejora_stability_2;
    static inline auto& mejora_stability_3 = values.mejora_stability_3;
    static inline auto& mejora_stability_4 = values.mejora_stability_4;
    static inline auto& mejora_zoom_1 = values.mejora_zoom_1;
    static inline auto& mejora_zoom_2 = values.mejora_zoom_2;
    static inline auto& mejora_zoom_3 = values.mejora_zoom_3;
    static inline auto& mejora_zoom_4 = values.mejora_zoom_4;
    static inline auto& mejora_capacity_1 = values.mejora_capacity_1;
    static inline auto& mejora_capacity_2 = values.mejora_capacity_2;
    static inline auto& mejora_capacity_3 = values.mejora_capacity_3;
    static inline auto& mejora_capacity_4 = values.mejora_capacity_4;
    static inline auto& upgrade_times_1 = values.upgrade_times_1;
    static inline auto& upgrade_times_2 = values.upgrade_times_2;
    static inline auto& upgrade_times_3 = values.upgrade_times_3;
    static inline auto& upgrade_times_4 = values.upgrade_times_4;
    static inline auto& upgrade_gold_1 = values.upgrade_gold_1;
    static inline auto& upgrade_gold_2 = values.upgrade_gold_2;
    static inline auto& upgrade_gold_3 = values.upgrade_gold_3;
    static inline auto& upgrade_gold_4 = values.upgrade_gold_4;
    static inline auto& selected_status_upgrade_power = values.selected_status_upgrade_power;
    static inline auto& selected_status_upgrade_stability = values.selected_status_upgrade_stability;
    static inline auto& selected_status_upgrade_zoom = values.selected_status_upgrade_zoom;
    static inline auto& selected_status_upgrade_capacity = values.selected_status_upgrade_capacity;
    static inline auto& selected_actual_power = values.selected_actual_power;
    static inline auto& selected_actual_stability = values.selected_actual_stability;
    static inline auto& selected_actual_zoom = values.selected_actual_zoom;
    static inline auto& selected_actual_capacity = values.selected_actual_capacity;
    static inline auto& selected_actual_automatic = values.selected_actual_automatic;
    static inline auto& shop_status_upgrade_power = values.shop_status_upgrade_power;
    static inline auto& shop_status_upgrade_stability = values.shop_status_upgrade_stability;
    static inline auto& shop_status_upgrade_zoom = values.shop_status_upgrade_zoom;
    static inline auto& shop_status_upgrade_capacity = values.shop_status_upgrade_capacity;
    static inline auto& shop_actual_power = values.shop_actual_power;
    static inline auto& shop_actual_stability = values.shop_actual_stability;
    static inline auto& shop_actual_zoom = values.shop_actual_zoom;
    static inline auto& shop_actual_capacity = values.shop_actual_capacity;
};

}  // namespace ashfall
