#pragma once

#include "platform/scene/object.h"

// How every screen puts a weapon on show. A stand is an object whose pose and scale the model takes.

namespace ashfall {

/// The weapon's menu model, tilted, on the stand and on its layer.
Ref<Object> create_weapon_model(int weapon, const Ref<Object>& stand);

/// Turns it slowly and for ever, from where it is.
void spin_weapon_model(Object& model);

/// Both of the above.
void show_on_stand(int weapon, const Ref<Object>& stand);

}  // namespace ashfall
