/*
 * Reads and writes numbers and text through EncryptedPlayerPrefs, with every number kept as a
 * string. The numeric methods all pass through loadString and saveString, and the numeric loads
 * ask exist first, so that a missing entry gives the caller's default while an unreadable one
 * gives 0.
 */
#include "core/save/save_store.h"

#include "core/save/mirrored_preferences.h"
#include "core/save/save_errors.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

void log_unreadable(std::string_view key) {
    log_debug("ERROR AL LEER VARIABLE INT: {}", key);
}

}  // namespace

int SaveLoadData::loadInt(std::string_view key, int defaultvalue) {
    if (!exist(key)) return defaultvalue;
    const std::optional<int> value = parse_int(loadString(key));
    if (!value) log_unreadable(key);
    // Only a stored value gets here, so a default below zero is returned as it is, even for an
    // amount.
    return at_least_zero_if_amount(key, value.value_or(0));
}

void SaveLoadData::saveInt(std::string_view key, int value, bool /*savingtofile*/) {
    saveString(key, std::to_string(value));
}

void SaveLoadData::saveIntIncremental(std::string_view key, int /*value*/) {
    // A missing or unreadable count is loaded as 0 and so becomes 1.
    saveInt(key, loadInt(key) + 1);
}

float SaveLoadData::loadFloat(std::string_view key, float defaultvalue) {
    if (!exist(key)) return defaultvalue;
    const std::string text = loadString(key);
    // A decimal comma is read as a point: both 1,250 and 1.250 give 1.25.
    const float value = parse_float(replace_all(text, ",", ".")).value_or(0);
    log_debug("[loadFloat]:{}  string:{}", key, text);
    log_debug("[loadFloat]:{}  newvalor:{}   oldversion:{}", key, value, parse_float(text).value_or(0));
    return value;
}

void SaveLoadData::saveFloat(std::string_view key, float value, bool /*savingtofile*/) {
    // Smaller differences are lost: 0.0004 is stored as 0.000 and loads as 0.
    saveString(key, format("{:.3f}", value));
}

std::string SaveLoadData::loadString(std::string_view key, std::string_view defaultvalue) {
    return EncryptedPlayerPrefs::GetString(key, defaultvalue);
}

void SaveLoadData::saveString(std::string_view key, std::string_view value, bool /*savingtofile*/) {
    EncryptedPlayerPrefs::SetString(key, value);
}

std::int64_t SaveLoadData::LoadLong(std::string_view key, std::int64_t defaultValue) {
    if (!exist(key)) return defaultValue;
    const std::string text = loadString(key);
    if (const auto value = parse_int64(text)) return *value;
    log_unreadable(key);
    // Unlike the int and float loads, this one also emits the failed text as a save error,
    // together with the game version.
    save_error_reported().emit({key, text, "_parseLong", cinderwake().version});
    return 0;
}

void SaveLoadData::SaveLong(std::string_view key, std::int64_t value) {
    saveString(key, std::to_string(value));
}

bool SaveLoadData::exist(std::string_view key) {
    return EncryptedPlayerPrefs::HasKey(key);
}

void SaveLoadData::deleteKey(std::string_view key, bool /*savingtofile*/) {
    if (exist(key)) EncryptedPlayerPrefs::DeleteKey(key);
}

void SaveLoadData::resetall() {
    preferences().set_int("savePrefs", 1);
}

}  // namespace ashfall
