/*
 * Reads a pivot from data, as a pair of numbers or as one of nine names.
 */
#include "platform/ui/rect.h"

#include "platform/data/value.h"

namespace ashfall {

void read_value(const Value& value, Pivot& pivot) {
    // None of the names has a comma, so one marks a pair. The names follow y up: "top_left" is 0
    // across and 1 up.
    if (value.text().find(',') != std::string_view::npos) return read_value(value, pivot.shares);
    pivot.shares = value.choice<Vec2>({{"top_left", {0, 1}},
                                       {"top", {0.5f, 1}},
                                       {"top_right", {1, 1}},
                                       {"left", {0, 0.5f}},
                                       {"center", {0.5f, 0.5f}},
                                       {"right", {1, 0.5f}},
                                       {"bottom_left", {0, 0}},
                                       {"bottom", {0.5f, 0}},
                                       {"bottom_right", {1, 0}}});
}

}  // namespace ashfall
