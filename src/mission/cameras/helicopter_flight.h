#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class PathAnimator;

/// The flight behind the briefing of a mission flown in the helicopter: past the hovering helicopter, with
/// its region below, in place of the flight over the zombies, whom finding is the task.
class HelicopterCamPath : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;

    Ref<PathAnimator> cameranimator;
};

}  // namespace ashfall
