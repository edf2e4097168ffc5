/*
 * Names the HUD's controls by path, so the lessons can show, hide and hook them. A slash leads to
 * a child: hollow_bullets lies inside btn_extras. Some names, such as btn_fire, also occur in the
 * tablet layout of first_install.cpp, so a renamed control must change in both.
 */
#pragma once

#include <string_view>

/// The parts of the HUD that the lessons show and hide, by their paths below it.
namespace ashfall::hud {

inline constexpr std::string_view power_ups = "btn_extras";
inline constexpr std::string_view slow_motion = "btn_extras/btn_slowmotion";
inline constexpr std::string_view hollow_bullets = "btn_extras/btn_bullethollow";
inline constexpr std::string_view dog = "btn_extras/btn_dogs";
inline constexpr std::string_view radar = "btn_extras/btn_radar";
inline constexpr std::string_view fire = "btn_fire";
inline constexpr std::string_view left = "btn_left";
inline constexpr std::string_view right = "btn_right";
inline constexpr std::string_view pause = "btn_pause";
inline constexpr std::string_view zoom_bar = "btn_slider";
inline constexpr std::string_view swap = "btn_swap";
inline constexpr std::string_view zoom = "btn_zoom";
inline constexpr std::string_view ammunition = "ui_panelbalas";
inline constexpr std::string_view tallies = "ui_rightup";

}  // namespace ashfall::hud
