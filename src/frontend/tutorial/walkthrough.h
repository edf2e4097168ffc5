#pragma once

#include <string>

#include "platform/scene/object.h"

namespace ashfall {

/// The region, type and number of the mission last unlocked, as one word: "112" after the first day.
std::string progress_key();
/// The menus guide the player through the first days of the first region only.
bool needs_walkthroughs();

/// None when its template is missing.
Ref<Object> create_tutorial_overlay();
void start_mission_select_walkthrough();

}  // namespace ashfall
