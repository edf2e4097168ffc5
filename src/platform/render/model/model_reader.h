#pragma once

#include <memory>
#include <string_view>

#include "platform/data/document.h"
#include "platform/render/model/model_data.h"

namespace ashfall {

/// Builds the model that a document describes. A mistake in it throws a DataError.
ModelData build_model(const Node& document);

/// The asset "models/NAME.model", built once for as long as its document stays loaded.
std::shared_ptr<const ModelData> load_model(std::string_view name);

bool model_exists(std::string_view name);

}  // namespace ashfall
