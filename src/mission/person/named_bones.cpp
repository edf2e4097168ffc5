/*
 * Checks that the bones are all there and hands them over for a ragdoll.
 */
#include "mission/person/named_bones.h"

#include <algorithm>

namespace ashfall {

bool NamedBones::has_every_bone() const {
    return std::ranges::all_of(fields, [this](const auto& field) { return bool(this->*field.second); });
}

RagdollBones NamedBones::ragdoll() const {
    // Matched by position, so each pair keeps 1 before 2 for the sides to agree.
    return {centro, {cadera1, cadera2}, {pierna1, pierna2}, pecho,
            cuello, {hombro1, hombro2}, {brazo1, brazo2}};
}

}  // namespace ashfall
