/*
 * Tracks open boxes and screen holds in two lists and derives the shared flag from them: it is set
 * while either list has an entry. Both release and the end of a frame go through settle, which
 * takes in new boxes and drops closed ones.
 */
#include "core/state/window_flag.h"

#include <algorithm>

#include "core/state/game_state.h"
#include "platform/ui/modal_box.h"

namespace ashfall {

void WindowFlag::hold(Component& holder) {
    cinderwake().is_ui_window_opened = true;
    if (std::ranges::find(holders_, Ref<Component>(holder)) == holders_.end()) holders_.emplace_back(holder);
}

void WindowFlag::release(const Component& holder) {
    // Boxes opened since the last frame are taken in first; otherwise the flag could be cleared
    // while they are still open.
    settle();
    std::erase_if(holders_, [&](const Ref<Component>& held) { return held.remains() == &holder; });
    cinderwake().is_ui_window_opened = !boxes_.empty() || !holders_.empty();
}

void WindowFlag::end_frame() {
    settle();
}

void WindowFlag::settle() {
    const std::vector<Ref<ModalBox>> open = ModalBox::open_boxes();
    // A box that is open while the flag is set holds it from then on, whoever set it.
    if (cinderwake().is_ui_window_opened) {
        for (const Ref<ModalBox>& box : open) {
            if (std::ranges::find(boxes_, box) == boxes_.end()) boxes_.push_back(box);
        }
    }
    std::erase_if(boxes_,
                  [&](const Ref<ModalBox>& box) { return std::ranges::find(open, box) == open.end(); });
    std::erase_if(holders_,
                  [](const Ref<Component>& holder) { return !holder || !holder->object().is_active(); });
    cinderwake().is_ui_window_opened = !boxes_.empty() || !holders_.empty();
}

}  // namespace ashfall
