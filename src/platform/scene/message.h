#pragma once

#include <string>
#include <variant>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/ref.h"

namespace ashfall {

class Component;

/// What a message by name can carry. A handler that takes nothing ignores it.
using MessageArgument =
    std::variant<std::monostate, bool, int, float, std::string, Vec3, Color, Ref<Component>>;

}  // namespace ashfall
