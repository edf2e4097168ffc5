#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// Removes a short-lived object a set time after it starts.
class AutoDestruction : public Component {
public:
    static void describe(Schema& schema);

    float timetodestroy = 0;
    bool hidingsoftly = false;  ///< Fades its model out over the last second, if it lives longer than that.

private:
    void on_start() override;

    void hiding();
    void destruction();
};

}  // namespace ashfall
