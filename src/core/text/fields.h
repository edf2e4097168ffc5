#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"
#include "platform/data/value.h"

namespace ashfall {

/// One line of a table whose values are separated by ";" and found by position. Asking for a value that
/// is missing, or is not a number, throws a DataError that names the position.
class Fields {
public:
    explicit Fields(std::string_view line) : tokens(split(line, ';')) {}

    int count() const { return static_cast<int>(tokens.size()); }

    const std::string& text(int position) const;
    int integer(int position) const;
    /// The decimal point is always ".". A "," separates thousands, so "2,5" is 25.
    float number(int position) const;

private:
    [[noreturn]] void fail(int position, std::string_view expected) const;

    std::vector<std::string> tokens;
};

/// The line that holds these values, with numbers written as Fields reads them.
template <class... Values>
std::string join_fields(const Values&... values) {
    return join({format("{}", values)...}, ";");
}

}  // namespace ashfall
