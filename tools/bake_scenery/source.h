#pragma once

#include <array>

#include "platform/data/document.h"
#include "platform/render/climate.h"
#include "platform/render/model/model_data.h"

namespace ashfall {

inline constexpr std::size_t most_weathers = 3;

/// A scenery file as read: a model, its weathers and the field that is lit in fine detail.
struct ScenerySource {
    struct Weather {
        std::string name;
        Climate climate;
        int look = 0;  ///< The model's look of the same name, if it has one.
    };

    explicit ScenerySource(const Node& document);

    ModelData model;
    std::vector<Weather> weathers;
    Bounds field;
    float ground_texels = 10;  ///< To a unit.
};

/// The normal of a face, whatever its corners' rounding.
Vec3 flat_normal(std::span<const ModelData::Corner> corners);
Vec3 centre_of(std::span<const ModelData::Corner> corners);

}  // namespace ashfall
