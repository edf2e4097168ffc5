#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// Ten marks between a minus and a plus, for the aim's sensitivity. In a mission a change applies at once.
class ui_sensiblidad_desp : public Component {
public:
    static void describe(Schema& schema);

    void aumenta_sensibilidad();
    void reduce_sensiblidad();
    void update_sensibilidad(float value);

private:
    void on_start() override;

    Ref<Object> sensibilidad_container;  ///< Its children are the marks.
    float sensi = 0;
};

}  // namespace ashfall
