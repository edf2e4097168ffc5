#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// Shows the frame rate for the first seconds of a mission, when the player has forced it to 60.
class FPSDisplay : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_create() override;
    void on_late_update() override;

    Ref<Text> fps_text;
    float first_time = 0;
    float lastInterval = 0;
    int frames = 0;
};

}  // namespace ashfall
