#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ashfall {

/// A JSON value was read as a kind that it is not.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. It stands in front of the JSON library, whose header takes seconds to compile.
class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;  ///< Null.
    explicit Json(bool value) : value_(value) {}
    explicit Json(int value) : value_(std::int64_t{value}) {}
    explicit Json(std::int64_t value) : value_(value) {}
    explicit Json(double value) : value_(value) {}
    explicit Json(const char* value) : value_(std::string(value)) {}
    explicit Json(std::string value) : value_(std::move(value)) {}
    explicit Json(Items value) : value_(std::move(value)) {}
    explicit Json(Members value) : value_(std::move(value)) {}

    /// Nothing when the text is not JSON.
    static std::optional<Json> parse(std::string_view text);
    /// With one member or item a line.
    std::string to_text() const;

    bool is_null() const { return holds<std::monostate>(); }
    bool is_bool() const { return holds<bool>(); }
    /// A number written without a fraction or an exponent.
    bool is_integer() const { return holds<std::int64_t>(); }
    bool is_number() const { return is_integer() || holds<double>(); }
    bool is_text() const { return holds<std::string>(); }
    bool is_array() const { return holds<Items>(); }
    bool is_object() const { return holds<Members>(); }

    // Each of these throws a JsonError for a value of another kind.
    bool boolean() const;
    double number() const;
    /// Drops a fraction. A number beyond an int's range is an error too.
    int integer() const;
    const std::string& text() const;
    const Items& items() const;
    /// In alphabetical order when parsed.
    const Members& members() const;

    /// The member of that name; null when there is none or this is no object.
    const Json& operator[](std::string_view name) const;

    // The same readers, with a value that stands in for null, and so for a missing member.
    double number_or(double absent) const { return is_null() ? absent : number(); }
    int integer_or(int absent) const { return is_null() ? absent : integer(); }
    std::string text_or(std::string_view absent) const { return is_null() ? std::string(absent) : text(); }

private:
    friend struct JsonConversion;

    template <class T>
    bool holds() const {
        return std::holds_alternative<T>(value_);
    }
    template <class T>
    const T& get(const char* kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> value_;
};

}  // namespace ashfall
