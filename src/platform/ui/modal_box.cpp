/*
 * Keeps the engine's list of open boxes and, whenever one opens or closes, enables the canvas of
 * the box in front and disables those of the others.
 */
#include "platform/ui/modal_box.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace ashfall {

ModalBox::Stack& ModalBox::stack() {
    return engine_wide<Stack>();
}

std::vector<Ref<ModalBox>> ModalBox::open_boxes() {
    std::vector<Ref<ModalBox>> open;
    if (!has_engine()) return open;
    for (const Ref<ModalBox>& box : stack().boxes) {
        if (box) open.push_back(box);
    }
    return open;
}

Ref<ModalBox> ModalBox::front() {
    Ref<ModalBox> front;
    if (!has_engine()) return front;
    for (const Ref<ModalBox>& box : stack().boxes) {
        if (!box) continue;
        // An order of 5 beats 3 whichever opened first; at 5 against 5 the higher opening number
        // wins.
        if (!front || box->order() > front->order() ||
            (box->order() == front->order() && box->opened_ > front->opened_))
            front = box;
    }
    return front;
}

void ModalBox::on_enable() {
    canvas_ = object().component<Canvas>();
    opened_ = ++stack().openings;
    stack().boxes.emplace_back(this);
    restack();
}

void ModalBox::on_disable() {
    // The closing box leaves the list first, so restack can neither choose it as the front nor
    // disable its canvas again.
    std::erase_if(stack().boxes, [this](const Ref<ModalBox>& box) { return !box || box.get() == this; });
    // Ready to be drawn the next time it opens, whatever lies over it now.
    if (canvas_) canvas_->set_enabled(true);
    restack();
}

void ModalBox::restack() {
    std::erase_if(stack().boxes, [](const Ref<ModalBox>& box) { return !box; });
    const Ref<ModalBox> shown = front();
    for (const Ref<ModalBox>& box : stack().boxes) {
        if (box->canvas_) box->canvas_->set_enabled(box == shown);
    }
}

int ModalBox::order() const {
    // A box without a canvas competes as order 0, and can be in front though restack has nothing
    // to enable for it.
    return canvas_ ? canvas_->order : 0;
}

}  // namespace ashfall
