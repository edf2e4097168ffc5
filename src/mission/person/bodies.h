#pragma once

#include <string>

namespace ashfall {

/// What a mission file's body number stands for.
struct Body {
    explicit Body(int number);

    std::string template_path = "Prefabs/character01v2";
    int index = 0;  ///< Among the template's bodies.
    float toughness = 1;
};

}  // namespace ashfall
