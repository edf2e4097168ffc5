#pragma once

#include <array>
#include <vector>

#include "platform/physics/rigid_body.h"

namespace ashfall {

/// The eleven bones of a person that falls. Each has its origin at its joint and carries a collider.
/// Either side may come first in the pairs, as long as all four agree.
struct RagdollBones {
    Ref<Object> hips;
    std::array<Ref<Object>, 2> thighs;
    std::array<Ref<Object>, 2> shins;
    Ref<Object> chest;
    Ref<Object> head;
    std::array<Ref<Object>, 2> upper_arms;
    std::array<Ref<Object>, 2> forearms;
};

/// Gives each bone a body and joins them with the limits of a human frame, in whatever pose they are.
/// `facing` is the way the person looks. Returns the bodies in the order of the fields. They weigh 14 in all,
/// so an impulse of 25 knocks a person over and one of 150 throws him into the air.
///
/// Making the bodies kinematic hands the bones back to animation, and the joints keep for the next fall.
std::vector<Ref<RigidBody>> build_ragdoll(const RagdollBones& bones, Vec3 facing);

}  // namespace ashfall
