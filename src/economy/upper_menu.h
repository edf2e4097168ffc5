#pragma once

#include "platform/scene/scene.h"

namespace ashfall {

/// Puts up the bar with the rank, the energy, the money and the gold, unless the scene has it.
inline void show_upper_menu(const Template& upper_menu) {
    if (!find_object("UIUpperMenu")) instantiate(upper_menu);
}

}  // namespace ashfall
