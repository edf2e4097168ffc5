#pragma once

#include <functional>
#include <string>

#include "platform/animation/easing.h"
#include "platform/scene/object.h"

namespace ashfall {

enum class Repeat { once, loop, ping_pong };
void read_value(const Value& value, Repeat& repeat);

/// The timing of a tween: `tween_move_to(panel, spot, {.time = 1, .delay = 0.1f, .ease = Ease::linear})`.
struct Tween {
    float time = 1;
    float delay = 0;  ///< Waited out again before each repeat.
    Ease ease = Ease::out_expo;
    Repeat repeat = Repeat::once;
    bool in_real_time = false;
    std::string name;  ///< For stopping it alone.
    std::function<void()> on_complete;
};

// A tween belongs to an object: it rests while that is hidden and dies with it. It reads its starting
// value when its delay is over, and then takes over from any tween of the same property there.

void tween_move_to(Object& object, Vec3 position, Tween tween);
void tween_local_move_to(Object& object, Vec3 position, Tween tween);
/// Jumps to `position` at once and comes back to where it is now.
void tween_move_from(Object& object, Vec3 position, Tween tween);

/// The short way round.
void tween_rotate_to(Object& object, Quat rotation, Tween tween);
/// About its own axes, through any number of turns.
void tween_rotate_by(Object& object, Vec3 angles, Tween tween);
void tween_look_at(Object& object, Vec3 point, Tween tween);

void tween_scale_to(Object& object, Vec3 scale, Tween tween);
/// Jumps to `scale` at once and comes back to its own, also when it interrupts another such tween.
void tween_scale_from(Object& object, Vec3 scale, Tween tween);

/// Any other property: `begin` is called when the delay is over and returns what applies a share of
/// the way. Tweens with an empty `property` never take over from one another.
using TweenStep = std::function<void(float share)>;
void tween_property(Object& object, std::string property, Tween tween, std::function<TweenStep()> begin);

/// Hands `apply` values between two numbers, vectors or colours.
template <class T, class Apply>
void tween_value(Object& object, T from, T to, Tween tween, Apply apply) {
    tween_property(object, "", std::move(tween),
                   [=] { return [=](float share) { apply(from + (to - from) * share); }; });
}

/// Whether a tween that plays once is moving or growing the object or one above it, or is about to.
bool is_settling(const Object& object);

void stop_tweens(const Object& object);
void stop_tweens(const Object& object, std::string_view name);

}  // namespace ashfall
