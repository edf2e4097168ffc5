/*
 * Keeps a value in step with a thumb on a track; a finger's move announces a change, a call that
 * sets the value does not.
 */
#include "platform/ui/scroll_bar.h"

#include "platform/ui/touch_area.h"

namespace ashfall {

void ScrollBar::describe(Schema& schema) {
    Control::describe(schema);
    schema.field("thumb", &ScrollBar::thumb_);
    schema.field("length", &ScrollBar::length_);
    schema.field("horizontal", &ScrollBar::horizontal_);
    schema.field("value", &ScrollBar::value_);
}

void ScrollBar::on_create() {
    TouchArea::on(object()).touched.connect(*this, &ScrollBar::follow);
    set_value(value_);
}

void ScrollBar::set_value(float value) {
    value_ = clamp01(value);
    if (thumb_) thumb_->set_local_position(direction() * (value_ - 0.5f) * length_);
}

void ScrollBar::follow(const Touch& touch) {
    if (touch.phase == Phase::ended || !is_live()) return;
    const float before = value_;
    // Undoes the placing of the thumb: with a length of 100, a finger at -25 gives 0.25, and
    // beyond the ends the value is clamped.
    set_value(dot(object().to_local(touch.point), direction()) / length_ + 0.5f);
    if (value_ != before) announce_change();
}

}  // namespace ashfall
