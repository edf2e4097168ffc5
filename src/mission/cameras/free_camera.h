#pragma once

#include "platform/input/finger.h"
#include "platform/scene/component.h"

namespace ashfall {

/// A camera that a finger turns and two buttons slide sideways.
class CameraMove : public Component {
public:
    static void describe(Schema& schema);

    void StartMoveLeft() { ismove = -1; }
    void StartMoveRight() { ismove = 1; }
    void StopMove() { ismove = 0; }

private:
    void on_create() override;
    void on_update() override;
    void OnFingerDown(const Finger& finger);
    void OnFingerMove(Phase phase, const Finger& finger);

    int ismove = 0;
    Vec2 initialpos;
};

}  // namespace ashfall
