#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

/// Puts a prop's clip at a set time, so that the prop sets out from part of the way along.
class animationTime : public Component {
public:
    static void describe(Schema& schema);

    /// Neither starts nor stops the clip.
    void updatePoint();

    float pointToStart = 0;
    std::string animationstring = "recorrido";

private:
    void on_start() override { updatePoint(); }
};

}  // namespace ashfall
