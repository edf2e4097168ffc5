/*
 * Turns a finger's offset from the object's middle, or the held keys, into a push, which the knob
 * follows on each update.
 */
#include "platform/ui/joystick.h"

#include "platform/input/input.h"

namespace ashfall {

void Joystick::describe(Schema& schema) {
    TouchArea::describe(schema);
    schema.field("knob", &Joystick::knob_);
    schema.field("radius", &Joystick::radius_);
}

Vec2 Joystick::position() const {
    if (!is_live()) return {};
    const auto along = [](Key less, Key more) {
        // Opposite keys held together cancel out to 0.
        return static_cast<float>(input().is_held(more) - input().is_held(less));
    };
    // A finger exactly in the middle leaves the keys in charge.
    return finger_ != Vec2() ? finger_ : Vec2(along(Key::a, Key::d), along(Key::s, Key::w));
}

void Joystick::touch(const Touch& touch) {
    const Vec2 push = touch.phase == Phase::ended ? Vec2() : Vec2(object().to_local(touch.point)) / radius_;
    // Only pushes beyond the rim are shortened: with radius 20, an offset of 40 becomes 1, while
    // 10 stays 0.5.
    finger_ = push / std::max(length(push), 1.0f);
}

void Joystick::on_update() {
    const Vec2 push = position();
    if (knob_) knob_->set_local_position({push / std::max(length(push), 1.0f) * radius_, 0});
}

}  // namespace ashfall
