/*
 * Reads a line's tokens by position as text or numbers, throwing DataError when a position is out
 * of range or the text does not parse.
 */
#include "core/text/fields.h"

namespace ashfall {

const std::string& Fields::text(int position) const {
    if (position < 0 || position >= count())
        throw DataError(format("the line has no value at position {}", position));
    return tokens[position];
}

int Fields::integer(int position) const {
    const std::optional<int> value = parse_int(text(position));
    // The call always throws, so the value below is present.
    if (!value) fail(position, "a whole number");
    return *value;
}

float Fields::number(int position) const {
    // Commas are dropped as group marks, so 1,250 reads as 1250.
    const std::optional<float> value = parse_float(replace_all(text(position), ",", ""));
    if (!value) fail(position, "a number");
    return *value;
}

void Fields::fail(int position, std::string_view expected) const {
    throw DataError(format("\"{}\" at position {} is not {}", text(position), position, expected));
}

}  // namespace ashfall
