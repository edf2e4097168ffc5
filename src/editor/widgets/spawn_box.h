#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class BoxCollider;
class CameraTouchActions;

/// A spawn box of the editors' map. Its collider grows as the map is zoomed out, so that a finger can
/// still find it.
class boxeditorcollider : public Component {
public:
    static void describe(Schema& schema);

    float size = 2;
    Ref<CameraTouchActions> myaction;

private:
    void on_start() override;
    void updateCollider();

    Ref<BoxCollider> mycollider;
};

}  // namespace ashfall
