#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// A component that moves things in the frame's animation step, after updates and timers and before
/// late updates, whether or not anything is drawn.
class Animated : public Component {
protected:
    /// Called once a frame while it is live and has started, with the frame's game time.
    virtual void animate(float seconds) = 0;

    void on_create() override;

private:
    friend class AnimationStep;
};

}  // namespace ashfall
