#pragma once

#include <string>
#include <variant>

#include "platform/math/vector.h"

namespace ashfall {

class Value;

enum class Key { back, enter, backspace, space, a, d, q, r, s, w, z, right_mouse };

void read_value(const Value& value, Key& key);

/// What a host reports. Positions are in pixels from the bottom left of the screen.
struct TouchEvent {
    enum class Kind { down, move, up };

    Kind kind = Kind::down;
    int finger = 0;  ///< Any number that tells the fingers on the screen apart.
    Vec2 position;
};

struct KeyEvent {
    Key key = Key::back;
    bool down = true;
};

struct TypingEvent {
    std::string text;
};

struct WheelEvent {
    float notches = 0;  ///< Away from the user is positive.
};

using InputEvent = std::variant<TouchEvent, KeyEvent, TypingEvent, WheelEvent>;

}  // namespace ashfall
