#pragma once

#include "platform/render/model/setting.h"
#include "platform/render/model/shape_reader.h"

namespace ashfall {

/// Adds the shape that a line describes to the model: placed, skinned, painted and, if it is
/// big enough to matter, solid.
void add_shape(ModelData& model, const ShapeKind& kind, const Node& line, const Setting& setting);

}  // namespace ashfall
