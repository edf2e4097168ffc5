/*
 * Keeps nlohmann::json behind the program's own Json value. Parsing lets the library build its
 * tree and then copies that recursively, up to a nesting limit; writing copies the other way and
 * lets the library print. The typed getters throw JsonError for a wrong kind, while operator[]
 * answers a failed lookup with a null value.
 */
#include "platform/storage/json.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace ashfall {
namespace {

/// Converting is recursive, so a file of nothing but "[" must not get that far.
constexpr int deepest_nesting = 64;
constexpr int indent = 2;

}  // namespace

/// Copies values between the library's tree and ours.
struct JsonConversion {
    static Json read(const nlohmann::json& value, int depth) {
        // The outermost value has depth 0, so a value inside 64 arrays is still read and one
        // inside 65 is refused.
        if (depth > deepest_nesting) throw JsonError("JSON nested too deeply");
        if (value.is_boolean()) return Json(value.get<bool>());
        // This must come before the integer test, which is true for unsigned numbers as well.
        // 9223372036854775808 is one too many for std::int64_t, so it is read as a double.
        if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
            return Json(value.get<double>());
        }
        if (value.is_number_integer()) return Json(value.get<std::int64_t>());
        if (value.is_number()) return Json(value.get<double>());
        if (value.is_string()) return Json(value.get<std::string>());
        if (value.is_array()) {
            Json::Items items;
            for (const auto& item : value) items.push_back(read(item, depth + 1));
            return Json(std::move(items));
        }
        if (value.is_object()) {
            Json::Members members;
            // The library's object keeps its names sorted, so members arrive in that order and not
            // in the file's.
            for (const auto& member : value.items())
                members.emplace_back(member.key(), read(member.value(), depth + 1));
            return Json(std::move(members));
        }
        return {};
    }

    static nlohmann::json write(const Json& value) {
        if (value.is_bool()) return value.boolean();
        // Taken straight from the variant, because number() would go through a double and turn
        // 9007199254740993 into 9007199254740992.
        if (value.is_integer()) return std::get<std::int64_t>(value.value_);
        if (value.is_number()) return value.number();
        if (value.is_text()) return value.text();
        if (value.is_array()) {
            auto items = nlohmann::json::array();
            for (const Json& item : value.items()) items.push_back(write(item));
            return items;
        }
        if (value.is_object()) {
            auto members = nlohmann::json::object();
            // Of two members with the same name, the later one replaces the earlier in the output.
            for (const auto& [name, member] : value.members()) members[name] = write(member);
            return members;
        }
        return nullptr;
    }
};

std::optional<Json> Json::parse(std::string_view text) {
    const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return std::nullopt;
    // Nesting that is too deep gives the caller nothing, just as malformed text does.
    try {
        return JsonConversion::read(parsed, 0);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::to_text() const {
    // A text that is not UTF-8 loses its bad bytes rather than making the whole document unwritable.
    return JsonConversion::write(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace) +
           "\n";
}

template <class T>
const T& Json::get(const char* kind) const {
    if (!holds<T>()) throw JsonError(std::string("JSON value is not ") + kind);
    return std::get<T>(value_);
}

bool Json::boolean() const {
    return get<bool>("true or false");
}

double Json::number() const {
    // Integers are held as a type of their own, so get<double>() alone would refuse a 3.
    return is_integer() ? static_cast<double>(std::get<std::int64_t>(value_)) : get<double>("a number");
}

int Json::integer() const {
    const double value = number();
    // The range is checked before the cast, which is undefined for a value that does not fit. NaN
    // fails both comparisons and is refused too. Fractions are then cut towards zero: 2.9 gives 2,
    // and -2.9 gives -2.
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    if (!fits) throw JsonError("JSON number is out of range");
    return static_cast<int>(value);
}

const std::string& Json::text() const {
    return get<std::string>("a text");
}

const Json::Items& Json::items() const {
    return get<Items>("an array");
}

const Json::Members& Json::members() const {
    return get<Members>("an object");
}

const Json& Json::operator[](std::string_view name) const {
    // Being static, it outlives the call, so the returned reference stays valid. A value that is
    // not an object gives it too, so lookups can be chained without a check at each level.
    static const Json null;
    if (!is_object()) return null;
    for (const auto& [member_name, member] : members()) {
        if (member_name == name) return member;
    }
    return null;
}

}  // namespace ashfall
