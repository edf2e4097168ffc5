/*
 * Animates the position, rotation and scale of a target as three separate channels, each with its
 * own counter, delay and duration. Starting sets the counters and puts the target at its first
 * values, and on_update then moves on the channels still running. A channel that ends clears its
 * own flag only; `isActive` stays set until finishedAnimation is called, which also shows the
 * finishing object. The target and its starting position are taken in on_start, and offsets and
 * position loops depend on them.
 */
#include "core/props/object_animation.h"

#include <cmath>

namespace ashfall {
namespace {

constexpr float full_turn = 360;

/// Not held between the two, because some curves overshoot.
Vec3 between(Vec3 from, Vec3 to, float share) {
    // A share of 1.1 between 0 and 10 gives 11, past the target.
    return from * (1 - share) + to * share;
}

/// A custom curve also scales the value that its channel waits at.
Vec3 start_value(Vec3 initial, tipoEase ease, const Curve& curve, float time) {
    return ease == tipoEase::custom ? initial * EaseFunction::EaseValue(ease, time, curve) : initial;
}

}  // namespace

void ObjectAnimation::describe(Schema& schema) {
    schema.field("masterspeed", &ObjectAnimation::masterspeed);
    schema.field("manualTarget", &ObjectAnimation::manualTarget);
    schema.field("isActiveOnEnable", &ObjectAnimation::isActiveOnEnable);
    schema.field("isActive", &ObjectAnimation::isActive);
    schema.field("Commentary", &ObjectAnimation::Commentary);
    schema.field("obj_show_on_start", &ObjectAnimation::obj_show_on_start);
    schema.field("obj_show_on_finish", &ObjectAnimation::obj_show_on_finish);

    schema.field("TimeAniPosition", &ObjectAnimation::TimeAniPosition);
    schema.field("DelayTimeAniPosition", &ObjectAnimation::DelayTimeAniPosition);
    schema.field("isLoopPosition", &ObjectAnimation::isLoopPosition);
    schema.field("isOffsetPosition", &ObjectAnimation::isOffsetPosition);
    schema.field("_tipoEasePosition", &ObjectAnimation::_tipoEasePosition);
    schema.field("customCurvePosition", &ObjectAnimation::customCurvePosition);
    schema.field("customCurvePositionX", &ObjectAnimation::customCurvePositionX);
    schema.field("customCurvePositionY", &ObjectAnimation::customCurvePositionY);
    schema.field("customCurvePositionZ", &ObjectAnimation::customCurvePositionZ);
    schema.field("initial_Position", &ObjectAnimation::initial_Position);
    schema.field("target_Position", &ObjectAnimation::target_Position);

    schema.field("TimeAniRotating", &ObjectAnimation::TimeAniRotating);
    schema.field("DelayTimeAniRotating", &ObjectAnimation::DelayTimeAniRotating);
    schema.field("isRotatingAdditive", &ObjectAnimation::isRotatingAdditive);
    schema.field("rotation_add", &ObjectAnimation::rotation_add);
    schema.field("isLoopRotation", &ObjectAnimation::isLoopRotation);
    schema.field("_tipoEaseRotating", &ObjectAnimation::_tipoEaseRotating);
    schema.field("customCurveRotation", &ObjectAnimation::customCurveRotation);
    schema.field("initial_rotation", &ObjectAnimation::initial_rotation);
    schema.field("target_rotation", &ObjectAnimation::target_rotation);

    schema.field("TimeAniScale", &ObjectAnimation::TimeAniScale);
    schema.field("DelayTimeAniScale", &ObjectAnimation::DelayTimeAniScale);
    schema.field("_tipoEase", &ObjectAnimation::_tipoEase);
    schema.field("customCurveScale", &ObjectAnimation::customCurveScale);
    schema.field("initial_scale", &ObjectAnimation::initial_scale);
    schema.field("target_scale", &ObjectAnimation::target_scale);

    // Starting is overloaded, and the cast picks the form without a parameter.
    schema.message("Starting", static_cast<void (ObjectAnimation::*)()>(&ObjectAnimation::Starting));
    schema.message("StartingAndShow", &ObjectAnimation::StartingAndShow);
    schema.message("Pause", &ObjectAnimation::Pause);
    schema.message("Resume", &ObjectAnimation::Resume);
    schema.message("finishedAnimation", &ObjectAnimation::finishedAnimation);
}

// A duration of 0 leaves its channel out, which also keeps `advance` from dividing by 0. The share
// counts from the start of the delay: half of a duration of 4 sets the counter to 2, and with a
// delay of 1 the motion is then (2 - 1) / 4 = 0.25 of the way. Rotation takes no share and starts
// at 0.
void ObjectAnimation::Starting(float PorcentageToStart) {
    if (TimeAniPosition > 0) start_position(PorcentageToStart);
    if (TimeAniRotating > 0) start_rotation();
    if (TimeAniScale > 0) start_scale(PorcentageToStart);
    isActive = true;
    if (obj_show_on_start) obj_show_on_start->set_active(true);
}

void ObjectAnimation::StartingAndShow() {
    object().set_active(true);
    Starting();
}

// Stops all channels at once, since on_update does nothing while `isActive` is off. The target
// stays where it is.
void ObjectAnimation::finishedAnimation() {
    isActive = false;
    if (obj_show_on_finish) obj_show_on_finish->set_active(true);
}

// The straight line from 0 at time 0 to `value` at time 1: line_to(5) is 2.5 at time 0.5.
Curve ObjectAnimation::line_to(float value) {
    Curve line;
    line.add_key(0, Vec3(0));
    line.add_key(1, Vec3(value));
    line.make_linear();
    return line;
}

void ObjectAnimation::on_start() {
    myrect = manualTarget ? manualTarget : object();
    // Taken before Starting, which may already move the target.
    starting_position = myrect->local_position();
    if (isActive) Starting();
    // on_enable starts nothing until this is set, so it cannot run ahead of the target and
    // starting position above.
    firstime = true;
}

void ObjectAnimation::on_enable() {
    if (isActiveOnEnable && firstime) Starting();
}

void ObjectAnimation::on_update() {
    // The target may have been destroyed while the channels were running.
    if (!isActive || !myrect) return;
    if (isPositioning) update_position();
    if (isRotating) update_rotation();
    if (isScaling) update_scale();
}

void ObjectAnimation::start_position(float share) {
    // Flag and counter are set even without a target, so a start made before on_start has found
    // one is taken up by on_update later.
    isPositioning = true;
    countertimePosition = TimeAniPosition * share;
    if (!myrect) return;
    place(_tipoEasePosition == tipoEase::customValues ? position_on_curves(countertimePosition)
                                                      : initial_Position);
}

void ObjectAnimation::start_rotation() {
    isRotating = true;
    countertimeRotation = 0;
    if (!myrect) return;
    if (isRotatingAdditive) {
        myrect->turn_by(rotation_add * delta_time());
    } else {
        myrect->set_local_euler(start_value(initial_rotation, _tipoEaseRotating, customCurveRotation, 0));
    }
}

void ObjectAnimation::start_scale(float share) {
    isScaling = true;
    countertimeScale = TimeAniScale * share;
    if (myrect)
        myrect->set_local_scale(start_value(initial_scale, _tipoEase, customCurveScale, countertimeScale));
}

void ObjectAnimation::update_position() {
    const std::optional<float> t = advance(countertimePosition, DelayTimeAniPosition, TimeAniPosition);
    if (!t) return;
    if (*t >= 1 && isLoopPosition) {
        // Going back to 0 and not to the delay makes each lap wait for the delay again. The target
        // waits at its own starting position, not at `initial_Position`.
        countertimePosition = 0;
        myrect->set_local_position(starting_position);
        return;
    }
    // Cleared on the last step, which still places the target below.
    isPositioning = *t < 1;
    if (_tipoEasePosition == tipoEase::customValues) {
        place(position_on_curves(*t));
    } else {
        // The last step uses exactly 1, so the target position is reached even if the frame ran
        // past the end or the curve does not finish at 1. The per-axis curves above do not use
        // `target_Position` at all.
        const float share =
            isPositioning ? EaseFunction::EaseValue(_tipoEasePosition, *t, customCurvePosition) : 1;
        place(between(initial_Position, target_Position, share));
    }
}

void ObjectAnimation::update_rotation() {
    // Additive turning has no end and ignores the delay; the duration only has to be above 0 for
    // Starting to switch it on. An added 90 degrees at a master speed of 2 makes 180 degrees a
    // second.
    if (isRotatingAdditive) return myrect->turn_by(rotation_add * delta_time() * masterspeed);

    const std::optional<float> t = advance(countertimeRotation, DelayTimeAniRotating, TimeAniRotating);
    if (!t) return;
    if (*t < 1) {
        myrect->set_local_rotation(
            rotation_at(EaseFunction::EaseValue(_tipoEaseRotating, *t, customCurveRotation)));
    } else if (isLoopRotation) {
        // The rotation of the last frame stays until the delay has passed again.
        countertimeRotation = 0;
    } else {
        isRotating = false;
        myrect->set_local_euler(target_rotation);
    }
}

void ObjectAnimation::update_scale() {
    const std::optional<float> t = advance(countertimeScale, DelayTimeAniScale, TimeAniScale);
    if (!t) return;
    // Scale has no loop: the first step at or past the end sets the target scale and ends the
    // channel.
    isScaling = *t < 1;
    const float share = isScaling ? EaseFunction::EaseValue(_tipoEase, *t, customCurveScale) : 1;
    myrect->set_local_scale(between(initial_scale, target_scale, share));
}

// Answers how far along the motion is, or nothing during the delay. The master speed scales the
// delay too: at 2, a delay of 1 is over in half a second. With a delay of 1, a duration of 4 and a
// counter of 3 the answer is 0.5. It may go beyond 1, which callers take as the end.
std::optional<float> ObjectAnimation::advance(float& counter, float delay, float duration) const {
    counter += delta_time() * masterspeed;
    if (counter < delay) return std::nullopt;
    return (counter - delay) / duration;
}

Vec3 ObjectAnimation::position_on_curves(float time) const {
    const auto along = [time](const Curve& curve) {
        return EaseFunction::EaseValue(tipoEase::customValues, time, curve);
    };
    return {along(customCurvePositionX), along(customCurvePositionY), along(customCurvePositionZ)};
}

void ObjectAnimation::place(Vec3 position) {
    // An offset counts from where the target stood in on_start: (0, 2, 0) from (1, 0, 0) gives (1,
    // 2, 0).
    myrect->set_local_position(isOffsetPosition ? starting_position + position : position);
}

Quat ObjectAnimation::rotation_at(float share) const {
    // The short way round would make nothing of a full turn.
    const bool turns_fully =
        std::abs(target_rotation.z) == full_turn || std::abs(target_rotation.y) >= full_turn;
    // Blends the angles themselves: from 0 to 360 a share of 0.25 is 90 degrees, whereas as
    // quaternions both ends are the same orientation.
    if (turns_fully) return from_euler(between(initial_rotation, target_rotation, share));
    return blend_unclamped(from_euler(initial_rotation), from_euler(target_rotation), share);
}

}  // namespace ashfall
