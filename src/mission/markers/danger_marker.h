#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Renderer;
class Sprite;

/// The marker over a human with a zombie close by, or the arrow towards one. It blinks faster the
/// nearer the danger.
class warning : public Component {
public:
    static void describe(Schema& schema);

    void activate();
    void deactivate();

    float distance = 20;  ///< Squared distance to the threat.
    bool isvisible = true;
    bool isactive = false;

private:
    void on_start() override;
    void updating();
    void show(bool shown);

    Ref<Sprite> alert;
    bool isscale = true;
    std::vector<Ref<Renderer>> objects;
    float counter = 0;
};

}  // namespace ashfall
