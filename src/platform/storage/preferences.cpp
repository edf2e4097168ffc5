/*
 * Keeps the entries in a sorted map and counts changes in a revision, which PreferenceKeeper
 * compares with the one it last handed over to see whether a save is due. The typed setters all go
 * through `set`, and the typed getters through `find`.
 */
#include "platform/storage/preferences.h"

namespace ashfall {

template <class T>
const T* Preferences::find(std::string_view key) const {
    const auto entry = entries_.find(key);
    // Null for a missing key and for another type alike: an int 3 read with get_float gives the
    // default, not 3.0.
    return entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
}

std::string Preferences::get_text(std::string_view key, std::string_view absent) const {
    const auto* value = find<std::string>(key);
    return value != nullptr ? *value : std::string(absent);
}

int Preferences::get_int(std::string_view key, int absent) const {
    const auto* value = find<int>(key);
    return value != nullptr ? *value : absent;
}

float Preferences::get_float(std::string_view key, float absent) const {
    const auto* value = find<float>(key);
    return value != nullptr ? *value : absent;
}

void Preferences::set_text(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::set_int(std::string_view key, int value) {
    set(key, value);
}

void Preferences::set_float(std::string_view key, float value) {
    set(key, value);
}

void Preferences::set(std::string_view key, Value value) {
    const auto entry = entries_.find(key);
    // Variants of different types are unequal, so a float 1 stored over an int 1 is a change.
    if (entry != entries_.end() && entry->second == value) return;
    entries_.insert_or_assign(std::string(key), std::move(value));
    ++revision_;
}

bool Preferences::has(std::string_view key) const {
    return entries_.contains(key);
}

void Preferences::remove(std::string_view key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return;
    entries_.erase(entry);
    ++revision_;
}

void Preferences::clear() {
    entries_.clear();
    // Counts on instead of returning to 0, where it could match a revision already saved.
    ++revision_;
}

}  // namespace ashfall
