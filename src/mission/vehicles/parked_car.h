#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Renderer;

/// A parked car whose alarm goes off when it is shot. It must be a root object to hear of the shot.
class car_control : public Component {
public:
    static void describe(Schema& schema);

    void activa_alarma();

    bool alarmaactiva = false;

private:
    void on_start() override;
    void blink();
    void desactiva_alarma();

    Ref<Renderer> intermitentes;  // The hazard lights.
    bool activadointermitentesOnStart = false;
};

}  // namespace ashfall
