#pragma once

#include "platform/ui/touch_area.h"

namespace ashfall {

/// A stick that a finger pushes from the middle of its object. W, A, S and D push it too.
class Joystick : public TouchArea {
public:
    static void describe(Schema& schema);

    /// Within the unit circle for a finger; each from -1 to 1.
    Vec2 position() const;

    void touch(const Touch& touch) override;

private:
    void on_update() override;

    Ref<Object> knob_;
    float radius_ = 20;  // How far the knob travels.
    Vec2 finger_;
};

}  // namespace ashfall
