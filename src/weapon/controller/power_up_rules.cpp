/*
 * Holds the data that lets one set of methods serve all four power-ups with a button. A row joins
 * pointers to AutoFireCS members with save keys, timer names and references to the counters, and
 * callers apply the pointers to their own controller, as in this->*rules.stock. The free functions
 * supply the dialog texts and the shop row for a power-up.
 */
#include "weapon/controller/power_up_rules.h"

#include <stdexcept>

#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "services/metrics.h"

namespace ashfall {

const PowerUpRules& PowerUpRules::of(PowerUp power_up) {
    using Player = AutoFireCS;
    // Built on the first call and kept for the rest of the run, so a reference to a row stays
    // valid in timers that outlive the caller. The counters are bound at that moment, so the state
    // and metrics objects must keep their addresses.
    static const std::array<PowerUpRules, 4> table{{
        {PowerUp::slow_motion, &Player::spanky_btn, &Player::spankys, &Player::allow_spankys,
         &Player::bool_spankys, cinderwake().tiempo_para_consumibles, save_key::slow_motion, "spankys_usados",
         cinderwake().spankys_usados, metricas().played_spankys_consumidos, "counterdown_spanky",
         "CONSUMES UN SPANKY"},
        {PowerUp::hollow_bullets, &Player::bullets_btn, &Player::balas_especiales, &Player::allow_hollows,
         &Player::bool_balasespeciales, cinderwake().tiempo_para_consumibles, save_key::hollow_bullets,
         "hollow_bullets_usados", cinderwake().hollowbullets_usados,
         metricas().played_bulletshollows_consumidos, "counterdown_bullet", "CONSUMES UN HOLLOW BULLET"},
        {PowerUp::dog, &Player::dog_btn, &Player::dogs, &Player::allow_dogs, &Player::bool_dogs,
         cinderwake().action_dog_time_buttonactive, save_key::dogs, "dogs_usados", cinderwake().dogs_usados,
         metricas().played_dogs_consumidos, "counterdown_dog_helper", "CONSUMES UN DOG"},
        {PowerUp::radar, &Player::radar_btn, &Player::radarcells, &Player::allow_radar, &Player::bool_radar,
         cinderwake().tiempo_para_radar, save_key::radar_cells, "radarcells_usados",
         cinderwake().radarcells_usados, metricas().played_radar_consumidos, "counterdown_radar",
         "CONSUMES UN RADAR CELL"},
    }};
    for (const PowerUpRules& rules : table) {
        if (rules.power_up == power_up) return rules;
    }
    // Missiles and none end up here, so callers sort those out before asking for a row.
    throw std::logic_error("this power-up has no button");
}

std::string question_about(PowerUp power_up) {
    switch (power_up) {
        case PowerUp::slow_motion: return load_language().gettext("ARE YOU SURE YOU WANT TO USE SPANKY BAR?");
        case PowerUp::hollow_bullets:
            return load_language().gettext("ARE YOU SURE YOU WANT TO USE HOLLOW BULLETS?");
        case PowerUp::dog: return load_language().gettext("ARE YOU SURE YOU WANT TO USE A HELPER DOG?");
        // The default stands for the radar; missiles do not get this far, as ask_to_use sends them
        // to the shop dialog.
        default: return load_language().gettext("ARE YOU SURE YOU WANT TO USE A RADAR CELL?");
    }
}

// Has no case for the dog, because activate_dog_helper turns back at zero stock before asking.
std::string shortage_of(PowerUp power_up) {
    switch (power_up) {
        case PowerUp::slow_motion: return load_language().gettext("YOU DONT HAVE ANY SPANKY BAR AVAILABLE");
        case PowerUp::hollow_bullets:
            return load_language().gettext("YOU DONT HAVE ANY HOLLOW BULLETS AVAILABLE");
        case PowerUp::missiles: return load_language().gettext("YOU DONT HAVE ANY MISSILES AVAILABLE");
        default: return load_language().gettext("YOU DONT HAVE ANY RADAR CELLS AVAILABLE");
    }
}

int pack_of(PowerUp power_up) {
    switch (power_up) {
        case PowerUp::slow_motion: return WeaponId::slow_motion;
        case PowerUp::hollow_bullets: return WeaponId::hollow_bullets;
        case PowerUp::missiles: return WeaponId::missiles;
        default: return WeaponId::radar_cells;
    }
}

}  // namespace ashfall
