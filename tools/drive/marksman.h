#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace ashfall {

// A fair player of missions: it sees what the camera sees, and acts only by drags and the HUD's buttons,
// with a person's reaction time and turning speed.

/// Drags until the crosshair rests on a zone of a person ("head", "chest", "belly", "limb"), or with no
/// zone on the middle of any object. Throws when it cannot get there.
void aim_at(Object& target, std::string_view zone = {});

/// The control that a lesson or a walkthrough is pointing at, if a finger can reach it.
Ref<Object> prompted_control();

/// What a player of missions may do besides shooting zombies. The fair player of the campaign's check does
/// none of it, so that every mission is known to be won without help.
struct Liberties {
    /// With nobody to shoot, it opens the secret boxes that it sees.
    bool opens_boxes = false;
    /// With zombies in sight, it runs slow motion and hollow bullets while it holds charges of them.
    bool uses_power_ups = false;
    /// With no slow motion left, it buys a pack where the mission offers one.
    bool buys_slow_motion = false;
};

/// From the briefing to the moment when the mission is over, doing what any lesson asks and what the
/// liberties allow. Throws when that takes too long.
void autoplay(double limit_seconds = 300, Liberties liberties = {});

}  // namespace ashfall
