#pragma once

#include <memory>
#include <string>

#include "platform/data/value.h"
#include "platform/render/gl.h"

namespace ashfall {

/// How a model, a line or a trail is drawn. Several renderers may hold the same one, and then
/// all follow a change to it.
struct Material {
    /// The one material of this name: "materials/thinRadarRed" is the asset
    /// "materials/thinRadarRed.material". Throws when there is none.
    static std::shared_ptr<Material> shared(std::string_view name);
    /// Makes the holder the only one of its material, with a copy or a plain one if need be.
    static Material& own(std::shared_ptr<Material>& held);
    std::shared_ptr<Material> copy() const { return std::make_shared<Material>(*this); }

    /// An opaque material is blended all the same once its colour is faded.
    Blend blend_with(Color color) const {
        return blend == Blend::opaque && color.a < 1 ? Blend::alpha : blend;
    }

    Color color;  ///< Multiplies what is drawn.
    Blend blend = Blend::opaque;
    bool unlit = false;
    bool flat = false;  ///< Its colour replaces a model's own.
    bool two_sided = false;
    bool through_walls = false;
    float rim = 0;  ///< How much stronger it is where a model's surface turns away.
    /// What shows, unlit, where something stands in front.
    Color behind{0, 0, 0, 0};
};

/// A field that names a shared material.
void read_value(const Value& value, std::shared_ptr<Material>& material);
void read_value(const Value& value, Blend& blend);

}  // namespace ashfall
