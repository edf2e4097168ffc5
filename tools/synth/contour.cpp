/*
 * Turns a few timed points into one value for each frame, and makes smooth random movement. Both
 * kinds of curve share one walk over the points and differ only in the step they hand to it: a
 * fixed amount to add, or a fixed ratio to multiply by.
 */
#include "synth/contour.h"

#include <algorithm>
#include <cmath>

namespace ashfall::synth {
namespace {

/// `make_stepper(from, to, count)` gives the function that takes a value one frame along a stretch.
template <typename MakeStepper>
Samples trace(const std::vector<Contour::Point>& points, std::size_t frames, MakeStepper make_stepper) {
    // Frames after the last point keep its value.
    Samples values(frames, points.back().value);
    std::size_t frame = 0;
    float from = points.front().value;
    for (const Contour::Point& point : points) {
        const std::size_t end = frames_in(point.seconds);
        // Two points at the same time make a sudden jump, and no division by a stretch of zero
        // frames.
        if (end > frame) {
            const auto step = make_stepper(from, point.value, static_cast<double>(end - frame));
            for (double value = from; frame < std::min(end, frames); ++frame, value = step(value)) {
                values[frame] = static_cast<float>(value);
            }
        }
        from = point.value;
    }
    return values;
}

}  // namespace

Samples Contour::straight(std::size_t frames) const {
    return trace(points, frames, [](double from, double to, double count) {
        return [rise = (to - from) / count](double value) { return value + rise; };
    });
}

Samples Contour::geometric(std::size_t frames) const {
    return trace(points, frames, [](double from, double to, double count) {
        return [ratio = std::pow(to / from, 1 / count)](double value) { return value * ratio; };
    });
}

Samples wander(std::size_t frames, float rate, Dice& dice) {
    Samples values(frames);
    float from = dice.signed_unit();
    float to = dice.signed_unit();
    float progress = 0;
    for (float& value : values) {
        // This curve is flat at both ends, so the drift passes from one goal to the next without a
        // corner.
        value = from + (to - from) * progress * progress * (3 - 2 * progress);
        progress += rate / sample_rate;
        if (progress >= 1) {
            progress = 0;
            from = to;
            to = dice.signed_unit();
        }
    }
    return values;
}

}  // namespace ashfall::synth
