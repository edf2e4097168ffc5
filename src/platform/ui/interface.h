#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace ashfall {

class Camera;
class TouchArea;

/// Hands each finger to the touch area that it lands on, and each key to the button that it stands for.
class Interface : public System {
public:
    Interface();

    /// What the keyboard types into. Meanwhile keys press no buttons.
    Ref<Component> focus;

private:
    using Holder = std::variant<int, Key>;

    /// An area that a finger or a key is holding.
    struct Hold {
        Holder holder;
        Ref<TouchArea> area;
        Ref<Camera> camera;
        Vec3 point;
    };

    void land(const Finger& finger);
    void move(const Finger& finger);
    void press_key(Key key);
    void release_key(Key key);
    void begin(const Hold& hold);
    /// `under` is what lies under the finger as it lifts.
    void end(Holder holder, const Ref<TouchArea>& under);

    std::vector<Hold> holds_;
};

}  // namespace ashfall
