#pragma once

#include "platform/input/finger.h"
#include "platform/scene/component.h"

namespace ashfall {

class AutoFireCS;

/// Hands every finger's movement to the weapon controller as aim.
class FingerManager : public Component {
public:
    void OnFingerMove(Phase phase, const Finger& finger);

    Ref<AutoFireCS> myautofire;

private:
    void on_create() override;
};

}  // namespace ashfall
