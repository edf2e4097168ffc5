#pragma once

#include <string>
#include <string_view>

#include "core/state/constants.h"

namespace ashfall {

/// The weather that either editor's weather button turns `weather` to: sunny, night, rain and round.
/// Any other weather turns sunny.
inline std::string next_weather(std::string_view weather) {
    if (weather == Weather::sunny) return std::string(Weather::night);
    if (weather == Weather::night) return std::string(Weather::rain);
    return std::string(Weather::sunny);
}

}  // namespace ashfall
