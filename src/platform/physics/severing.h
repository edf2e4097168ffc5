#pragma once

#include "platform/math/color.h"
#include "platform/physics/rigid_body.h"

namespace ashfall {

/// Cuts a model at one of its bones. That bone, with all below it, moves under `new_parent` (or becomes a
/// root) and falls as a piece of its own; a ragdoll's joints within the piece still hold.
///
/// Returns the bone's body. None when it has come off already or carries nothing.
Ref<RigidBody> sever(Object& bone, const Ref<Object>& new_parent, Color infill = {});

}  // namespace ashfall
