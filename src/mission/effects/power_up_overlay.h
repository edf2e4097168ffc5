#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// Pulses the sprite on its object round the edge of the screen while slow motion or hollow bullets last.
class fxfreezeloop : public Component {
public:
    static void describe(Schema& schema);

    void activafreeze() { pulse(myfreezecolor); }
    void activared() { pulse(myredcolor); }

private:
    void pulse(Color myfinalcolor);

    Color myfreezecolor;
    Color myredcolor;
    int factor = 1;
};

}  // namespace ashfall
