#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class PathAnimator;

/// The flight behind the briefing: from one of the zombies back towards the player, with a marker on
/// everyone in the scene.
class ZombieCamPath : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;

    Ref<PathAnimator> cameranimator;
    Ref<Object> ZombieCamTransform;
    Ref<Object> zombie_layer_template;
    Ref<Object> human_layer_template;
};

}  // namespace ashfall
