/*
 * Converts the text of a Value into the types that assets use. Each read_value either fills its
 * target or fails with a message that quotes the key and the text. Vectors and colours are built
 * on the reader for lists of floats, and lists and layer masks on Value::items, so the rules for
 * separators hold for all of them.
 */
#include "platform/data/value.h"

#include <charconv>

#include "platform/base/text.h"
#include "platform/data/document.h"

namespace ashfall {
namespace {

// One number fills every component, so "2" read as a Vec3 gives 2,2,2. Any other count must match
// the length exactly.
template <class Vector>
void read_vector(const Value& value, Vector& vector) {
    const auto numbers = value.as<std::vector<float>>();
    const auto count = static_cast<int>(numbers.size());
    if (count != 1 && count != Vector::length()) value.fail(format("needs {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers[count == 1 ? 0 : i];
}

// Expects a leading "#", which it skips. "#ff8000" gives 1, about 0.502 and 0. An odd digit count
// or a letter that is not hexadecimal gives an empty list, which the colour reader then refuses.
std::vector<float> read_hex_channels(const Value& value) {
    std::vector<float> channels;
    for (std::string_view digits = value.text().substr(1); !digits.empty(); digits.remove_prefix(2)) {
        unsigned byte = 0;
        const char* first = digits.data();
        // Comparing the end pointer catches pairs such as "1g", where parsing succeeds but stops
        // after one digit.
        if (digits.size() < 2 || std::from_chars(first, first + 2, byte, 16).ptr != first + 2) return {};
        channels.push_back(static_cast<float>(byte) / 255);
    }
    return channels;
}

}  // namespace

std::vector<Value> Value::items(char separator) const {
    std::vector<Value> pieces;
    // An empty piece in the middle is kept, but a separator at the end adds none: "1,,2" gives
    // three pieces and "1," gives one. The pieces view the same text and keep its node and key for
    // errors.
    for (std::string_view rest = trim(text_); !rest.empty();) {
        const auto end = rest.find(separator);
        pieces.emplace_back(*node_, key_, trim(rest.substr(0, end)));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return pieces;
}

void Value::fail(std::string_view problem) const {
    // Reads as size="big" is not a number, or without the size= when the value has no key.
    node_->fail(format("{}{}\"{}\" {}", key_, key_.empty() ? "" : "=", text_, problem));
}

void read_value(const Value& value, std::string& text) {
    text = value.text();
}

void read_value(const Value& value, bool& flag) {
    flag = value.choice<bool>({{"true", true}, {"false", false}, {"1", true}, {"0", false}});
}

void read_value(const Value& value, int& number) {
    const auto parsed = parse_int(value.text());
    if (!parsed) value.fail("is not a whole number");
    number = *parsed;
}

void read_value(const Value& value, float& number) {
    const auto parsed = parse_float(value.text());
    if (!parsed) value.fail("is not a number");
    number = *parsed;
}

void read_value(const Value& value, Vec2& vector) {
    read_vector(value, vector);
}

void read_value(const Value& value, Vec3& vector) {
    read_vector(value, vector);
}

void read_value(const Value& value, Vec4& vector) {
    read_vector(value, vector);
}

void read_value(const Value& value, Color& color) {
    const auto channels =
        value.text().starts_with('#') ? read_hex_channels(value) : value.as<std::vector<float>>();
    if (channels.size() != 3 && channels.size() != 4) value.fail("is not a colour");
    // Without a fourth channel the colour is opaque. Channels written as plain numbers are used
    // unscaled, unlike the hexadecimal ones.
    color = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
}

void read_value(const Value& value, LayerMask& mask) {
    // Items apply from left to right on an empty mask: "all,-10" leaves out layer 10, while
    // "-10,all" ends with every layer.
    mask = {};
    for (const Value& item : value.items()) {
        if (item.text() == "all") {
            mask = LayerMask::all();
            continue;
        }
        const int number = item.as<int>();
        if (number <= -layer_count || number >= layer_count) item.fail("is not a layer");
        // Looks at the text for the sign because the number cannot show it for layer 0: "-0" is
        // just 0.
        mask = item.text().starts_with('-') ? mask & ~LayerMask::of(-number) : mask | LayerMask::of(number);
    }
}

}  // namespace ashfall
