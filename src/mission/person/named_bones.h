#pragma once

#include <array>
#include <utility>

#include "platform/physics/ragdoll.h"
#include "platform/scene/schema.h"

namespace ashfall {

/// The bones that a body falls with, under the names that its template gives them: hips, thighs,
/// shins, chest, neck, upper arms and forearms.
struct NamedBones {
    Ref<Object> centro, cadera1, cadera2, pierna1, pierna2, pecho, cuello, hombro1, hombro2, brazo1, brazo2;

    /// Describes the bones as fields of `C`, a component that derives from this.
    template <class C>
    static void describe(Schema& schema) {
        for (const auto& [name, bone] : fields) schema.field(name, static_cast<Ref<Object> C::*>(bone));
    }
    bool has_every_bone() const;
    /// The bones as a ragdoll takes them.
    RagdollBones ragdoll() const;

private:
    static constexpr std::array<std::pair<const char*, Ref<Object> NamedBones::*>, 11> fields{{
        {"centro", &NamedBones::centro},
        {"cadera1", &NamedBones::cadera1},
        {"cadera2", &NamedBones::cadera2},
        {"pierna1", &NamedBones::pierna1},
        {"pierna2", &NamedBones::pierna2},
        {"pecho", &NamedBones::pecho},
        {"cuello", &NamedBones::cuello},
        {"hombro1", &NamedBones::hombro1},
        {"hombro2", &NamedBones::hombro2},
        {"brazo1", &NamedBones::brazo1},
        {"brazo2", &NamedBones::brazo2},
    }};
};

}  // namespace ashfall
