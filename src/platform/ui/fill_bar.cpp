/*
 * Shows part of a widget by clipping it, without stretching its picture.
 */
#include "platform/ui/fill_bar.h"

#include "platform/ui/widget.h"

namespace ashfall {

void FillBar::describe(Schema& schema) {
    schema.field("value", &FillBar::value, &FillBar::set_value);
    schema.field("vertical", &FillBar::vertical_);
}

void FillBar::decorate(Appearance& appearance) const {
    const Ref<Widget> fill = object().component<Widget>();
    if (!fill) return;
    const Rect full = fill->rect();
    // The other axis keeps its full length: a value of 0.25 leaves the left quarter, or the bottom
    // one if vertical.
    appearance.clip_to(object(), {full.min, full.at(vertical_ ? Vec2(1, value_) : Vec2(value_, 1))});
}

}  // namespace ashfall
