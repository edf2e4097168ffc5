/*
 * Queues events as they are reported and works them off when poll_input runs, keeping track of the
 * fingers and keys that are down. A touch passes through land, move and lift, which update the
 * list of fingers first, then emit the signals, and tell gestures last. Going to the background
 * releases whatever is still held.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <utility>

#include "platform/data/value.h"

namespace ashfall {
namespace {

/// A phone's screen is about this high, and a window of any size stands for one.
constexpr float screen_centimetres = 7;
constexpr float widest_tap_centimetres = 0.15f;

}  // namespace

void read_value(const Value& value, Key& key) {
    key = value.choice<Key>({{"back", Key::back},
                             {"enter", Key::enter},
                             {"backspace", Key::backspace},
                             {"space", Key::space},
                             {"a", Key::a},
                             {"d", Key::d},
                             {"q", Key::q},
                             {"r", Key::r},
                             {"s", Key::s},
                             {"w", Key::w},
                             {"z", Key::z},
                             {"right_mouse", Key::right_mouse}});
}

void Input::report(InputEvent event) {
    queue_.push_back(std::move(event));
}

void Input::poll_input() {
    // Worked out at each poll, so a resized window takes effect. A height of 700 pixels gives 100
    // pixels per centimetre.
    gestures.pixels_per_centimetre = static_cast<float>(host().screen_size().height) / screen_centimetres;
    pressed_keys_.clear();
    for (Finger& finger : fingers_) {
        finger.frame_delta = {};
        finger.age += real_delta_time();
    }
    // The queue is emptied before the loop, so an event that a listener reports meanwhile waits
    // for the next poll.
    for (const InputEvent& event : std::exchange(queue_, {})) {
        std::visit([this](const auto& each) { handle(each); }, event);
    }
}

// Whatever is let go in the background is never reported, so it is let go here.
void Input::on_background(bool in_background) {
    if (!in_background) return;
    while (!fingers_.empty()) {
        // Set before lift takes its copy, so listeners see it and gestures reports no swipe.
        fingers_.back().cancelled = true;
        lift(fingers_.back());
    }
    for (const Key key : std::exchange(held_keys_, {})) key_up.emit(key);
}

void Input::handle(const TouchEvent& event) {
    pointer_ = event.position;
    const auto finger = std::ranges::find(fingers_, event.finger, &Finger::index);
    // An unknown finger matters only when it lands. Moves of a mouse with no button down, and the
    // late lift of a finger that on_background released, end here.
    if (finger == fingers_.end()) {
        if (event.kind == TouchEvent::Kind::down) land(event.finger, event.position);
        return;
    }
    // An up event can carry a new position, so the last stretch is reported before the finger
    // goes.
    move(*finger, event.position);
    if (event.kind == TouchEvent::Kind::up) lift(*finger);
}

void Input::handle(const KeyEvent& event) {
    if (event.down) {
        held_keys_.insert(event.key);
        // Stays until the next poll even if the key is released in this one, so a short press is
        // not missed.
        pressed_keys_.insert(event.key);
        key_down.emit(event.key);
    } else if (held_keys_.erase(event.key) > 0) {
        key_up.emit(event.key);
    }
}

void Input::land(int index, Vec2 position) {
    const Finger& finger = fingers_.emplace_back(Finger{index, position, position});
    touched.emit(Phase::started, finger);
    finger_down.emit(finger);
    gestures.finger_landed(fingers_);
}

void Input::move(Finger& finger, Vec2 position) {
    if (position == finger.position) return;
    finger.delta = position - std::exchange(finger.position, position);
    finger.frame_delta += finger.delta;
    // At 100 pixels per centimetre the limit is 15 pixels. Once passed it stays passed, even if
    // the finger comes back.
    finger.has_left_its_spot |=
        distance(position, finger.start) > widest_tap_centimetres * gestures.pixels_per_centimetre;

    touched.emit(Phase::updated, finger);
    // The start is an event of its own, so that adding up the updates gives the whole movement.
    if (!std::exchange(finger.has_moved, true)) finger_moved.emit(Phase::started, finger);
    finger_moved.emit(Phase::updated, finger);
    gestures.finger_moved(fingers_);
}

// Takes a copy because callers pass an element of fingers_, which the erase removes while the
// signals still need it.
void Input::lift(Finger finger) {
    std::erase_if(fingers_, [&](const Finger& other) { return other.index == finger.index; });
    touched.emit(Phase::ended, finger);
    finger_moved.emit(Phase::ended, finger);
    finger_up.emit(finger);
    gestures.finger_lifted(finger, fingers_);
}

}  // namespace ashfall
