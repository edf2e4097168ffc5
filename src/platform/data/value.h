#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/layer_mask.h"
#include "platform/math/vector.h"

namespace ashfall {

struct Node;

/// A mistake in an asset. Its text names the file, the line and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value on a line of a document: a view that knows where it was written.
class Value {
public:
    Value(const Node& node, std::string_view key, std::string_view text)
        : node_(&node), key_(key), text_(text) {}

    const Node& node() const { return *node_; }
    std::string_view key() const { return key_; }
    std::string_view text() const { return text_; }

    /// As any type that has a `read_value`.
    template <class T>
    T as() const {
        T result{};
        read_value(*this, result);
        return result;
    }

    /// The meaning of the one of these words that it is.
    template <class T>
    T choice(const std::vector<std::pair<std::string_view, T>>& words) const {
        std::string known;
        for (const auto& word : words) {
            if (word.first == text_) return word.second;
            known.append(known.empty() ? "" : ", ").append(word.first);
        }
        fail("is not one of: " + known);
    }

    /// The pieces between separators; none when the value is empty.
    std::vector<Value> items(char separator = ',') const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    const Node* node_;
    std::string_view key_;
    std::string_view text_;
};

// A type can be read from data once there is a `read_value` for it.
void read_value(const Value& value, std::string& text);
void read_value(const Value& value, bool& flag);  ///< true, false, 1 or 0
void read_value(const Value& value, int& number);
void read_value(const Value& value, float& number);
void read_value(const Value& value, Vec2& vector);  ///< "1,2", or one number for both
void read_value(const Value& value, Vec3& vector);
void read_value(const Value& value, Vec4& vector);
void read_value(const Value& value, Color& color);     ///< "#rrggbb", "#rrggbbaa", "r,g,b" or "r,g,b,a"
void read_value(const Value& value, LayerMask& mask);  ///< "0,8,12", "all" or "all,-10"

/// Lists are separated by commas, or by semicolons where the items have commas of their own.
template <class T>
void read_value(const Value& value, std::vector<T>& list) {
    constexpr bool is_vector = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;
    const bool by_semicolon = is_vector || value.text().find(';') != std::string_view::npos;
    list.clear();
    for (const Value& item : value.items(by_semicolon ? ';' : ',')) list.push_back(item.as<T>());
}

}  // namespace ashfall
