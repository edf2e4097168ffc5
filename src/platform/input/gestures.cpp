/*
 * Turns the fingers on the screen into drag, swipe, pinch and twist events. Each landing or
 * lifting ends the gestures that are running and, with two fingers left, takes a new baseline for
 * the pair. Movements in between are emitted as differences from the last reported state.
 */
#include "platform/input/gestures.h"

#include <cmath>
#include <utility>

namespace ashfall {
namespace {

constexpr float shortest_swipe_centimetres = 0.7f;
constexpr float slowest_swipe_centimetres_per_second = 2.5f;
/// How many times further a swipe must go along its axis than across it.
constexpr float swipe_straightness = 1.5f;
constexpr float smallest_pinch_centimetres = 0.15f;
constexpr float smallest_twist_degrees = 5;
constexpr float centimetres_per_notch = 0.08f;

Vec2 gap_between(std::span<const Finger> fingers) {
    return fingers[1].position - fingers[0].position;
}

float angle_of(Vec2 gap) {
    return degrees(std::atan2(gap.y, gap.x));
}

/// Marks a gesture as running and tells whether this is its first event.
Phase advance(bool& running) {
    // exchange returns the old value, so the first call gives started and later ones updated.
    return std::exchange(running, true) ? Phase::updated : Phase::started;
}

}  // namespace

void Gestures::finger_landed(std::span<const Finger> fingers) {
    // Lifting one of two fingers does not set this again, so the finger that stays behind starts
    // no drag.
    single_ = fingers.size() == 1;
    start_over(fingers);
}

void Gestures::finger_moved(std::span<const Finger> fingers) {
    if (fingers.size() == 2) follow_pair(gap_between(fingers));
    if (single_) follow_drag(fingers.front());
}

void Gestures::finger_lifted(const Finger& finger, std::span<const Finger> fingers) {
    // Comes first, so that listeners hear the drag end before the swipe it made.
    start_over(fingers);
    if (single_ && !finger.cancelled) check_swipe(finger);
}

void Gestures::wheel_turned(float notches) {
    // Each turn is a whole pinch of its own: 2 notches give 0.16 centimetres.
    pinched.emit({Phase::started, notches * centimetres_per_notch});
    pinched.emit({Phase::ended, 0});
}

void Gestures::follow_drag(const Finger& finger) {
    if (!finger.has_left_its_spot) return;
    // The first delta runs from where the finger landed, so the movement made before the drag was
    // recognised is not lost.
    drag_ = Drag{drag_ ? Phase::updated : Phase::started, finger.start, finger.position,
                 finger.position - (drag_ ? drag_->position : finger.start)};
    dragged.emit(*drag_);
}

void Gestures::follow_pair(Vec2 gap) {
    const float spread = (length(gap) - reported_distance_) / pixels_per_centimetre;
    // Below the threshold the baseline stays put, so small movements add up. At 100 pixels per
    // centimetre, going from 200 to 220 pixels apart gives 0.2 and starts a pinch.
    if (pinching_ || std::abs(spread) >= smallest_pinch_centimetres) {
        reported_distance_ = length(gap);
        pinched.emit({advance(pinching_), spread});
    }
    const float turn = angle_difference(reported_angle_, angle_of(gap));
    if (twisting_ || std::abs(turn) >= smallest_twist_degrees) {
        reported_angle_ = angle_of(gap);
        twisted.emit({advance(twisting_), turn});
    }
}

void Gestures::start_over(std::span<const Finger> fingers) {
    if (const auto drag = std::exchange(drag_, std::nullopt)) {
        dragged.emit({Phase::ended, drag->start, drag->position, {}});
    }
    if (std::exchange(pinching_, false)) pinched.emit({Phase::ended, 0});
    if (std::exchange(twisting_, false)) twisted.emit({Phase::ended, 0});
    if (fingers.size() != 2) return;
    reported_distance_ = length(gap_between(fingers));
    reported_angle_ = angle_of(gap_between(fingers));
}

void Gestures::check_swipe(const Finger& finger) {
    const Vec2 travel = (finger.position - finger.start) / pixels_per_centimetre;
    if (length(travel) < shortest_swipe_centimetres) return;
    // Tests the mean speed since landing: after 1 second the finger must be 2.5 centimetres away.
    if (length(travel) < finger.age * slowest_swipe_centimetres_per_second) return;
    // Near-diagonals match neither branch: 3 by 1 centimetres is a swipe to the right, 3 by 2.5 is
    // none.
    if (std::abs(travel.x) > std::abs(travel.y) * swipe_straightness) {
        swiped.emit({travel.x > 0 ? SwipeDirection::right : SwipeDirection::left, finger.start});
    } else if (std::abs(travel.y) > std::abs(travel.x) * swipe_straightness) {
        swiped.emit({travel.y > 0 ? SwipeDirection::up : SwipeDirection::down, finger.start});
    }
}

}  // namespace ashfall
