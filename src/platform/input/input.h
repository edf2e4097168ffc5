#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/input/gestures.h"
#include "platform/input/input_event.h"
#include "platform/scene/engine.h"

namespace ashfall {

/// Turns what the host reports into fingers, keys and gestures, at the start of each frame.
class Input : public System {
public:
    /// Heard before all other finger events, so that buttons have answered by the time the game asks.
    Signal<Phase, const Finger&> touched;

    Signal<const Finger&> finger_down;
    /// Ends whenever the finger lifts, even if it never moved.
    Signal<Phase, const Finger&> finger_moved;
    /// Comes before the end of the finger's drag or pinch.
    Signal<const Finger&> finger_up;
    Gestures gestures;

    Signal<Key> key_down;
    Signal<Key> key_up;
    Signal<const std::string&> typed;

    /// For hosts. The event is handled in the next frame.
    void report(InputEvent event);

    /// In the order they landed.
    std::span<const Finger> fingers() const { return fingers_; }
    /// Where a finger or the mouse was last seen.
    Vec2 pointer() const { return pointer_; }
    bool is_held(Key key) const { return held_keys_.contains(key); }
    /// Whether the key went down in this frame.
    bool was_pressed(Key key) const { return pressed_keys_.contains(key); }

    /// The same, or it is still held from an earlier one.
    bool is_down(Key key) const { return was_pressed(key) || held_keys_.contains(key); }

    void poll_input() override;
    void on_background(bool in_background) override;

private:
    void handle(const TouchEvent& event);
    void handle(const KeyEvent& event);
    void handle(const TypingEvent& event) { typed.emit(event.text); }
    void handle(const WheelEvent& event) { gestures.wheel_turned(event.notches); }

    void land(int index, Vec2 position);
    void move(Finger& finger, Vec2 position);
    void lift(Finger finger);

    std::vector<InputEvent> queue_;
    std::vector<Finger> fingers_;
    Vec2 pointer_;
    std::set<Key> held_keys_;
    std::set<Key> pressed_keys_;
};

inline Input& input() {
    return engine().system<Input>();
}

}  // namespace ashfall
