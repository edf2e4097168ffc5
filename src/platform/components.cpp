#include "platform/components.h"

#include "platform/scene/schema.h"

namespace ashfall {

void register_platform_components() {}

}  // namespace ashfall
