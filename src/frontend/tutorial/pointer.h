#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

/// Keeps a throbbing mark on a control of another screen, wherever the player or the window has put it.
class TutorialPointer : public Component {
public:
    static void describe(Schema& schema);

    /// None while the control is hidden, or its box waits behind another.
    Ref<Object> shown_target() const;

private:
    void on_late_update() override;

    std::string target;  // A path that is looked for in the scene.
    Ref<Object> mark;
};

}  // namespace ashfall
