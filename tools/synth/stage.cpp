/*
 * Reads the numbers and contours of a recipe line against a stage, which supplies the note, the
 * beat, the dice and the length of the wave. A contour is first built as timed points, each value
 * and time passing through number(), and then spread over the wave's frames. Ranges are drawn
 * while reading, so reading one again may give another number.
 */
#include "synth/stage.h"

#include <algorithm>

#include "platform/base/text.h"

namespace ashfall::synth {
namespace {

Contour read_contour(const Value& value, const Stage& stage) {
    const std::vector<Value> items = value.items();
    if (items.empty()) value.fail("needs at least one number");
    Contour contour;
    std::vector<Contour::Point>& points = contour.points;
    std::size_t last_timed = 0;
    for (const Value& item : items) {
        const std::vector<Value> halves = item.items('@');
        if (halves.empty() || halves.size() > 2) item.fail("is not a value or a value@time");
        const std::size_t index = points.size();
        const bool timed = halves.size() == 2;
        const float end = index == 0 ? 0 : stage.wave.seconds();
        points.push_back({timed ? stage.number(halves[1]) : end, stage.number(halves[0])});
        if (!timed && index + 1 < items.size()) continue;

        const float start = points[last_timed].seconds;
        for (std::size_t between = last_timed + 1; between < index; ++between) {
            const float share =
                static_cast<float>(between - last_timed) / static_cast<float>(index - last_timed);
            points[between].seconds = start + (points[index].seconds - start) * share;
        }
        last_timed = index;
    }
    return contour;
}

}  // namespace

float Stage::number(const Value& value) const {
    // Ranges are split before units are looked at, so each end may carry its own unit.
    if (const std::vector<Value> ends = value.items('~'); ends.size() == 2) {
        const float low = number(ends[0]);
        return dice.between(low, number(ends[1]));
    }
    std::string_view digits = value.text();
    float unit = 1;
    if (digits.ends_with('x') || digits.ends_with('b')) {
        // With a note of 440, `0.5x` is 220; with a beat of 0.5, `2b` is one second.
        unit = digits.back() == 'x' ? note : beat;
        digits.remove_suffix(1);
    }
    const auto parsed = parse_float(digits);
    if (!parsed) value.fail("is not a number");
    return *parsed * unit;
}

float Stage::number(const Node& line, std::string_view key, float fallback) const {
    const auto value = line.find(key);
    // The fallback is returned as it is, not multiplied by the note or beat.
    return value ? number(*value) : fallback;
}

float Stage::positive(const Value& value) const {
    const float result = number(value);
    if (result <= 0) value.fail("must be above 0");
    return result;
}

Samples Stage::levels(const Value& value) const {
    return read_contour(value, *this).straight(wave.frames());
}

Samples Stage::frequencies(const Value& value) const {
    const Contour contour = read_contour(value, *this);
    // Checks the points after units and draws have been applied.
    if (std::ranges::any_of(contour.points, [](Contour::Point point) { return point.value <= 0; })) {
        value.fail("must stay above 0");
    }
    return contour.geometric(wave.frames());
}

}  // namespace ashfall::synth
