#pragma once

#include <memory>
#include <vector>

#include "platform/scene/ref.h"

namespace ashfall {

class Model;
class Object;
struct ModelData;

/// One rigid model of the parts as they stand and look now, in the space of `frame`.
std::shared_ptr<const ModelData> merge_models(const std::vector<Ref<Model>>& parts, const Object& frame);

}  // namespace ashfall
