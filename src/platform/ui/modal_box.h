#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Canvas;

/// A box that opens over the screen on its own canvas. Of the boxes open at once only the one in front is
/// drawn and touched: a box that opens over another hides it until it closes again, so nothing of the
/// frame behind shows through the dimmer in front. The one in front has the highest canvas order, and of
/// equal orders the one opened last.
class ModalBox : public Component {
public:
    /// The box in front, if any is open. None while no engine runs.
    static Ref<ModalBox> front();
    /// Every box that is open, in front or behind. None while no engine runs.
    static std::vector<Ref<ModalBox>> open_boxes();

private:
    void on_enable() override;
    void on_disable() override;

    /// Shows the box in front and hides the rest.
    static void restack();
    int order() const;

    /// The boxes of the running engine, which go with it.
    struct Stack {
        std::vector<Ref<ModalBox>> boxes;
        int openings = 0;
    };
    static Stack& stack();

    Ref<Canvas> canvas_;
    int opened_ = 0;
};

}  // namespace ashfall
