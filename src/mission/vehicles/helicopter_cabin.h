#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace ashfall {

class Camera;

/// The inside of the helicopter round the sniper's view. It rides the player's camera, so that its door
/// frames the view and rocks with the flight; turning the aim slides it a little the other way, as if it
/// stood still, and the rotor shakes it. It shows only while that camera draws a helicopter mission
/// unzoomed: a scope sees none of it, nor does any other camera.
class HelicopterCabin : public Component {
public:
    static void describe(Schema& schema);

    Ref<Camera> camera;
    Ref<Object> frame;  ///< What is drawn; hidden when it is not to be seen.

private:
    void on_start() override;
    void on_late_update() override;

    Ref<Object> airframe;
    std::optional<Vec2> resting;  ///< The aim, from the helicopter's way, when play began.
};

}  // namespace ashfall
