#pragma once

#include <map>
#include <string>

#include "source.h"

namespace ashfall {

/// The baked files of one scenery, by their endings.
std::map<std::string, std::string> bake_scenery(const ScenerySource& source);

}  // namespace ashfall
