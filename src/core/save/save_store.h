#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "core/save/save_keys.h"

namespace ashfall {

/// Turns a record into the text that the save store keeps, and back.
template <class T>
class PlayerPrefsStringDataSerializer {
public:
    virtual ~PlayerPrefsStringDataSerializer() = default;

    virtual std::string Save(const T& value) const = 0;
    virtual T Load(std::string_view text) const = 0;
    virtual void Load(std::string_view text, T& value) const = 0;
};

/// The save store: currencies, progress and settings, each kept as text in the preferences.
/// A missing key loads as the caller's default, a text that is not a number as 0. Every change reaches
/// the disk by itself, so the `savingtofile` flags have no effect.
struct SaveLoadData {
    static int loadInt(std::string_view key, int defaultvalue = 0);
    static void saveInt(std::string_view key, int value, bool savingtofile = false);
    /// Adds exactly 1, whatever `value` is.
    static void saveIntIncremental(std::string_view key, int value = 1);

    static float loadFloat(std::string_view key, float defaultvalue = 0);
    /// Keeps three decimals.
    static void saveFloat(std::string_view key, float value, bool savingtofile = false);

    static std::string loadString(std::string_view key, std::string_view defaultvalue = {});
    static void saveString(std::string_view key, std::string_view value, bool savingtofile = false);

    static std::int64_t LoadLong(std::string_view key, std::int64_t defaultValue = 0);
    static void SaveLong(std::string_view key, std::int64_t value);

    template <class T>
    static void Save(std::string_view key, const T& value,
                     const PlayerPrefsStringDataSerializer<T>& serializer) {
        saveString(key, serializer.Save(value));
    }

    /// A text that the serializer rejects loads as the default too.
    template <class T>
    static T Load(std::string_view key, const PlayerPrefsStringDataSerializer<T>& serializer,
                  T defaultValue) {
        if (!exist(key)) return defaultValue;
        try {
            return serializer.Load(loadString(key));
        } catch (const std::exception&) {
            return defaultValue;
        }
    }

    static bool exist(std::string_view key);
    static void deleteKey(std::string_view key, bool savingtofile = false);
    /// Marks a store that its caller has just emptied.
    static void resetall();
};

}  // namespace ashfall
