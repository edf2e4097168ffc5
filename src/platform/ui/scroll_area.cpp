/*
 * Scrolls content behind a window by drag, fling or bar. All of them end in one function that
 * clamps the offset, moves the content and places the bar's thumb; announcing the change is left
 * to its callers. Touches set the grip and move the content, and the frame update turns that
 * movement into a speed while the grip lasts and glides on once it is gone.
 */
#include "platform/ui/scroll_area.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/scroll_bar.h"
#include "platform/ui/touch_area.h"

namespace ashfall {
namespace {

/// A fling loses all but 1/e of its speed in this time.
constexpr float glide_seconds = 0.3f;
constexpr float slowest_glide = 2;
/// How much of the finger's speed in one frame counts, against that of the frames before.
constexpr float speed_smoothing = 0.5f;

}  // namespace

void ScrollArea::describe(Schema& schema) {
    Control::describe(schema);
    schema.field("content", &ScrollArea::content_);
    schema.field("bar", &ScrollArea::bar_);
    schema.field("size", &ScrollArea::size_);
    schema.field("content_length", &ScrollArea::content_length_);
    schema.field("horizontal", &ScrollArea::horizontal_);
}

void ScrollArea::on_create() {
    TouchArea& area = TouchArea::on(object());
    area.set_size(size_);
    area.takes_drags = true;
    area.touched.connect(*this, &ScrollArea::follow);
    if (!bar_) return;
    // This does not loop, as setting the bar's value moves its thumb without announcing a change.
    bar_->changed.connect(*this, [this] {
        set_value(bar_->value());
        announce_change();
    });
}

float ScrollArea::range() const {
    return std::max(content_length_ - visible_length(), 0.0f);
}

float ScrollArea::value() const {
    return range() > 0 ? offset_ / range() : 0;
}

void ScrollArea::set_value(float value) {
    speed_ = 0;
    scroll_to(value * range());
}

void ScrollArea::set_content_length(float length) {
    content_length_ = length;
    scroll_to(offset_);
}

void ScrollArea::scroll_to(float offset) {
    offset = std::clamp(offset, 0.0f, range());
    // Moved by the difference only, so the place where the content was designed stays its zero.
    if (content_) content_->set_local_position(content_->local_position() + direction() * (offset - offset_));
    offset_ = offset;
    if (bar_ && range() > 0) bar_->set_value(value());
}

void ScrollArea::scroll_by(float distance) {
    const float before = offset_;
    scroll_to(offset_ + distance);
    if (offset_ != before) announce_change();
}

void ScrollArea::follow(const Touch& touch) {
    const float along = dot(object().to_local(touch.point), direction());
    if (touch.phase == Phase::started) speed_ = 0;
    // A finger that goes from 10 to 16 scrolls by 6. It is measured in the window's space, which
    // the moving content does not shift.
    if (touch.phase == Phase::updated && grip_) scroll_by(along - *grip_);
    grip_ = touch.phase == Phase::ended ? std::nullopt : std::optional(along);
}

void ScrollArea::on_update() {
    const float seconds = real_delta_time();
    if (grip_ && seconds > 0) {
        speed_ = blend(speed_, (offset_ - offset_last_frame_) / seconds, speed_smoothing);
    } else if (std::abs(speed_) > slowest_glide) {
        scroll_by(speed_ * seconds);
        // A fling at 600 units per second thus runs on for about 180, its speed times the glide
        // time.
        speed_ *= std::exp(-seconds / glide_seconds);
    }
    // Kept in step without a finger too, or the next drag would start with a false speed.
    offset_last_frame_ = offset_;
}

void ScrollArea::decorate(Appearance& appearance) const {
    if (content_ && appearance.object->is_within(*content_))
        appearance.clip_to(object(), Rect::around(size_));
}

}  // namespace ashfall
