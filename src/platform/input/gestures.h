#pragma once

#include <optional>
#include <span>

#include "platform/base/signal.h"
#include "platform/input/finger.h"

namespace ashfall {

/// One finger on its way across the screen. Lengths are in pixels.
struct Drag {
    Phase phase = Phase::started;
    Vec2 start;
    Vec2 position;
    Vec2 delta;  ///< Since the previous event of this drag.
};

enum class SwipeDirection { right = 1, left = 2, up = 4, down = 8 };

/// A quick, straight drag, reported when the finger lifts.
struct Swipe {
    SwipeDirection direction = SwipeDirection::left;
    Vec2 start;
};

struct Pinch {
    Phase phase = Phase::started;
    float centimetres = 0;  ///< How much further apart the fingers are than at the previous event.
};

struct Twist {
    Phase phase = Phase::started;
    float degrees = 0;  ///< Anticlockwise, since the previous event.
};

/// Recognises drags and swipes of one finger, and pinches and twists of two.
class Gestures {
public:
    Signal<const Drag&> dragged;
    Signal<const Swipe&> swiped;
    Signal<const Pinch&> pinched;
    Signal<const Twist&> twisted;

    float pixels_per_centimetre = 100;

    // `fingers` are those on the screen after the event.
    void finger_landed(std::span<const Finger> fingers);
    void finger_moved(std::span<const Finger> fingers);
    void finger_lifted(const Finger& finger, std::span<const Finger> fingers);
    void wheel_turned(float notches);

private:
    void follow_drag(const Finger& finger);
    void follow_pair(Vec2 gap);
    void start_over(std::span<const Finger> fingers);
    void check_swipe(const Finger& finger);

    std::optional<Drag> drag_;
    bool single_ = false;  ///< No second finger has landed since the screen was last clear.
    bool pinching_ = false;
    bool twisting_ = false;
    float reported_distance_ = 0;
    float reported_angle_ = 0;
};

}  // namespace ashfall
