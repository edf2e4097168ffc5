#pragma once

#include <memory>

#include "platform/render/model/model_data.h"

namespace ashfall {

/// A model cut in two at a joint. Both halves keep the whole list of bones.
struct SplitModel {
    std::shared_ptr<const ModelData> stump;
    std::shared_ptr<const ModelData> piece;  ///< What the joint and the bones below it carry.
};

/// Gives each face to the side that moves it most, and closes both sides of the cut in the colour
/// `infill`. The same cut is made once and shared.
const SplitModel& split_model(const std::shared_ptr<const ModelData>& whole, int joint, Color infill);

}  // namespace ashfall
