#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ashfall {

/// Typed entries under text keys: all that the game remembers from one run to the next.
/// A key holds one type at a time, and reading it as another gives the default.
class Preferences {
public:
    using Value = std::variant<std::string, int, float>;
    using Entries = std::map<std::string, Value, std::less<>>;

    Preferences() = default;
    explicit Preferences(Entries entries) : entries_(std::move(entries)) {}

    std::string get_text(std::string_view key, std::string_view absent = {}) const;
    int get_int(std::string_view key, int absent = 0) const;
    float get_float(std::string_view key, float absent = 0) const;

    void set_text(std::string_view key, std::string_view value);
    void set_int(std::string_view key, int value);
    void set_float(std::string_view key, float value);
    void set(std::string_view key, Value value);

    bool has(std::string_view key) const;
    void remove(std::string_view key);
    void clear();

    /// Every entry, in the order of the keys.
    const Entries& entries() const { return entries_; }
    /// Grows with each change. Storing the value that a key already has is no change.
    std::uint64_t revision() const { return revision_; }

private:
    template <class T>
    const T* find(std::string_view key) const;

    Entries entries_;
    std::uint64_t revision_ = 0;
};

/// The running game's preferences. Changes reach the disk by themselves (see PreferenceKeeper).
Preferences& preferences();

}  // namespace ashfall
