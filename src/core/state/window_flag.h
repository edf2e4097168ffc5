#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace ashfall {

class ModalBox;

/// Keeps the modal-window flag (`cinderwake().is_ui_window_opened`) true to what is on the screen, so that
/// no way of closing a window, nor a window that opens over another, can leave the screen behind dead
/// or working under a box. A window sets and clears the flag as it always has; at the end of each frame
/// the boxes are right: the flag stays set while a box that was open with it set is still open, or while
/// a screen holds it without a box, and is cleared otherwise.
class WindowFlag : public System {
public:
    /// Sets the flag for a lock that is no box, such as a walkthrough that leaves one button working
    /// or a screen on its way to the next. It lasts until `release`, or until the holder is hidden or
    /// destroyed.
    void hold(Component& holder);
    void release(const Component& holder);

    void end_frame() override;

private:
    /// Puts the flag right by what is open and held now.
    void settle();

    std::vector<Ref<ModalBox>> boxes_;
    std::vector<Ref<Component>> holders_;
};

/// The running engine's keeper of the flag, made when first asked for.
inline WindowFlag& window_flag() {
    return engine().system<WindowFlag>();
}

}  // namespace ashfall
