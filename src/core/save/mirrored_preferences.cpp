/*
 * Passes each call on to the preferences and, for a change made while `doBackup` is on, repeats it
 * in the backup's mirror. The switch is looked at on every call, so changes made while it is off
 * are not in the mirror and are not added later. Reads come from the preferences alone.
 */
#include "core/save/mirrored_preferences.h"

#include "core/save/backup.h"
#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"

namespace ashfall {

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) {
    preferences().set_int(key, value);
    if (cinderwake().doBackup) backup().backup_saveInt(key, value);
}

void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
    preferences().set_float(key, value);
    if (cinderwake().doBackup) backup().backup_saveFloat(key, value);
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    preferences().set_text(key, value);
    if (cinderwake().doBackup) backup().backup_saveString(key, value);
}

int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    // The default goes through the same check: for an amount, a default of -1 comes back as 0.
    return at_least_zero_if_amount(key, preferences().get_int(key, defaultValue));
}

int at_least_zero_if_amount(std::string_view key, int value) {
    // Only the value returned is raised to 0; the stored one stays negative until it is next set.
    if (value >= 0 || !is_amount(key)) return value;
    log_debug("{} is stored as {}, and read as 0", key, value);
    return 0;
}

float EncryptedPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return preferences().get_float(key, defaultValue);
}

std::string EncryptedPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return preferences().get_text(key, defaultValue);
}

bool EncryptedPlayerPrefs::HasKey(std::string_view key) {
    return preferences().has(key);
}

void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
    preferences().remove(key);
    // A key left in the mirror would come back with `Recovering_data`.
    if (cinderwake().doBackup) backup().backup_deleteString(key);
}

void EncryptedPlayerPrefs::SaveVersion() {
    // Both entries go straight to the preferences, so they do not enter the mirror even while it
    // is switched on.
    preferences().set_text("version", cinderwake().version);
    preferences().set_text("tz", "1");
}

}  // namespace ashfall
