#pragma once

#include <string_view>

#include "weapon/controller/weapon_controller.h"

namespace ashfall {

/// All that differs between the four power-ups that have a button.
struct PowerUpRules {
    /// Throws for the missiles, which are only ever bought here.
    static const PowerUpRules& of(PowerUp power_up);

    PowerUp power_up;
    Ref<PowerUpButton> AutoFireCS::*button;
    int AutoFireCS::*stock;
    bool AutoFireCS::*allowed;
    bool AutoFireCS::*running;
    const float& seconds;

    std::string_view stock_key;
    std::string_view uses_key;
    int& uses_in_mission;
    int& uses_in_metrics;
    std::string_view countdown_timer;
    std::string_view log_line;
};

inline constexpr std::array power_ups_with_buttons{PowerUp::slow_motion, PowerUp::hollow_bullets,
                                                   PowerUp::dog, PowerUp::radar};

/// The confirmation dialog's text, translated.
std::string question_about(PowerUp power_up);
/// The title of the dialog that offers more, translated.
std::string shortage_of(PowerUp power_up);
/// The row of the weapon table that has a pack's price.
int pack_of(PowerUp power_up);

}  // namespace ashfall
