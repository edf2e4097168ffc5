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

/// From the briefing to the moment when the mission is over, doing what any lesson asks. With nobody to
/// shoot, it may open the secret boxes that it sees. Throws when that takes too long.
void autoplay(double limit_seconds = 300, bool opens_boxes = false);

}  // namespace ashfall
