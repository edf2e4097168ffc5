/*
 * Turns text into a flat shape made of one four-cornered bar for each stroke segment. Each letter
 * is looked up as a string of grid digits, its points are scaled and placed from a pen position,
 * and neighbouring points of a stroke are joined by a bar. The pen starts at the first letter's
 * edge and moves towards smaller x, which leaves the text centred on the origin.
 */
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/render/model/shape.h"

namespace ashfall {
namespace {

constexpr float grid_width = 4;
constexpr float grid_height = 8;

/// A glyph is strokes parted by spaces; a stroke is the x and y digits of its points.
std::string_view strokes_of(char letter) {
    static const std::map<char, std::string_view> glyphs = {
        {'A', "000718384740 0343"},
        {'B', "00083847453404 3443413000"},
        {'C', "46473818070110304142"},
        {'D', "00083847413000"},
        {'E', "48080040 0434"},
        {'F', "480800 0434"},
        {'G', "46473818070110304144 4424"},
        {'H', "0008 4048 0444"},
        {'I', "2028 1838 1030"},
        {'J', "484130100102"},
        {'K', "0008 481440 0414"},
        {'L', "080040"},
        {'M', "0008244840"},
        {'N', "00084048"},
        {'O', "100107183847413010"},
        {'P', "00083847443303"},
        {'Q', "100107183847413010 2240"},
        {'R', "00083847453404 2440"},
        {'S', "473818070514344341301001"},
        {'T', "2028 0848"},
        {'U', "080110304148"},
        {'V', "082048"},
        {'W', "0810253048"},
        {'X', "0048 0840"},
        {'Y', "082448 2420"},
        {'Z', "08480040"},
        {'0', "100107183847413010"},
        {'1', "162820"},
        {'2', "0718384745010040"},
        {'3', "07183847453414 344341301001"},
        {'4', "30380242"},
        {'5', "480805354441301001"},
        {'6', "4738180701103041443505"},
        {'7', "084810"},
        {'8', "140507183847453414 1403011030414334"},
        {'9', "0110304147381807041343"},
        {'-', "1434"},
        {'+', "0444 2226"},
        {'.', "2021"},
        {'!', "2823 2021"},
        {'\'', "2826"},
        {'/', "0048"},
        {'<', "0444 270421"},
        {'>', "0444 274421"},
        {' ', ""},
    };
    // Lower case shares the capitals. The cast to unsigned char is needed because toupper() is
    // undefined for negative values.
    const auto found = glyphs.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    if (found == glyphs.end())
        throw std::invalid_argument(std::string("there is no lettering for '") + letter + "'");
    return found->second;
}

// The two ends must differ, since their direction is normalised. The corners go round in the same
// sense whichever way the stroke runs, so all bars face the same way.
void add_bar(Shape& shape, Vec2 from, Vec2 to, float thickness) {
    const Vec2 along = normalize(to - from) * (thickness / 2);
    const Vec2 across(-along.y, along.x);
    // Running a little past its ends fills the joints between bars.
    const Vec2 overhang = along * (along.x == 0 || along.y == 0 ? 0.7f : 0.4f);
    const int first = static_cast<int>(shape.points.size());
    for (const Vec2& corner : {from - overhang - across, to + overhang - across, to + overhang + across,
                               from - overhang + across}) {
        shape.points.push_back({Vec3(corner, 0)});
    }
    shape.faces.push_back({{first, first + 1, first + 2, first + 3}});
}

}  // namespace

Shape lettering_shape(std::string_view text, float height, float weight) {
    const float unit = height / grid_height;
    const float thickness = weight * height;
    // One empty grid column, plus the thickness, because bars stick out by half of it on either
    // side.
    const float advance = (grid_width + 1) * unit + thickness;
    // Seen from +z, x grows to the left.
    float pen = (advance * static_cast<float>(text.size() - 1) + grid_width * unit) / 2;

    Shape shape;
    for (const char letter : text) {
        const std::string_view strokes = strokes_of(letter);
        const auto point = [&](std::size_t i) {
            return Vec2(pen - static_cast<float>(strokes[i] - '0') * unit,
                        static_cast<float>(strokes[i + 1] - '0') * unit - height / 2);
        };
        // "080040" joins (0,8) to (0,0) and that to (4,0), giving two bars. A space has no strokes
        // and only moves the pen.
        for (std::size_t i = 0; i + 3 < strokes.size(); i += 2) {
            if (strokes[i + 2] == ' ') {
                // With the loop's own step this moves three on, past the last point and the space,
                // to the next stroke's first point.
                ++i;
            } else {
                add_bar(shape, point(i), point(i + 2), thickness);
            }
        }
        // At height 8 and weight 0.1 the advance is 5.8: two letters start at 4.9 and -0.9, and
        // the second ends at -4.9.
        pen -= advance;
    }
    return shape;
}

}  // namespace ashfall
