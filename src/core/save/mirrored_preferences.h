#pragma once

#include <string>
#include <string_view>

namespace ashfall {

/// The preferences, with every change copied to the Backup while that is switched on.
/// Values keep their own type and, whatever the name says, are not enciphered.
struct EncryptedPlayerPrefs {
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Records which build made this save.
    static void SaveVersion();
};

/// Zero for a currency or a count stored below zero; any other value as it is.
int at_least_zero_if_amount(std::string_view key, int value);

}  // namespace ashfall
