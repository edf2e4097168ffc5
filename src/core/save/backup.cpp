/*
 * Keeps each key with its value as text in memory, writes them out as a run of "key=value/type;"
 * pieces and, on request, parses them back into the preferences. The `backup_save...` methods put
 * a type name behind the value, and `restore` picks the setter by that name. Loading fills only
 * `entries`: nothing reaches the preferences until `Recovering_data` is called after it. A
 * `FileError` is caught and logged here, so callers do not learn that a write or read failed.
 */
#include "core/save/backup.h"

#include <algorithm>

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace ashfall {

void Backup::backup_saveInt(std::string_view key, int value) {
    mirror(key, format("{}/int", value));
}

void Backup::backup_saveFloat(std::string_view key, float value) {
    mirror(key, format("{}/float", value));
}

void Backup::backup_saveString(std::string_view key, std::string_view value) {
    mirror(key, format("{}/string", value));
}

void Backup::backup_deleteString(std::string_view key) {
    std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
}

void Backup::Backup_save_to_file() {
    if (!rank_allows_saving()) return;
    std::string text;
    for (const Entry& entry : entries) text += format("{}={};", entry.key, entry.text);
    try {
        write_file(file(), text);
    } catch (const FileError&) {
        log_debug("Archivo backup.txt no se puede guardar");
    }
}

void Backup::Backup_load_from_file() {
    try {
        const std::optional<std::string> text = read_file(file());
        if (!text) return;
        // Cleared only once the text is in hand, so a missing or unreadable file leaves the mirror
        // as it was.
        entries.clear();
        for (const std::string& piece : split(*text, ';')) {
            const std::vector<std::string> parts = split(piece, '=');
            // The text ends with ";", so the empty piece after it fails this test and is dropped.
            if (parts.size() == 2) mirror(parts[0], parts[1]);
        }
        log_debug("BACKUP Load from file");
    } catch (const FileError&) {
        log_debug("Archivo backup.txt no se puede LEER!");
    }
}

void Backup::Recovering_data() {
    if (!find(save_key::money) || !find(save_key::gold)) return;
    log_debug("DatosBackup count:{}", entries.size());
    // `restore` writes straight to the preferences, not through the mirroring setters, so
    // `entries` does not change during this walk.
    for (const Entry& entry : entries) restore(entry);
}

void Backup::backup_deletefile() {
    if (!cinderwake().MODE_DEVELOPER) return;
    try {
        remove_file(file());
    } catch (const FileError& error) {
        log_error("{}", error.what());
    }
}

void Backup::checkpath() {
    filepath = data_path();
}

// The pointer leads into `entries`, so adding or erasing an entry makes it invalid.
Backup::Entry* Backup::find(std::string_view key) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [key](const Entry& entry) { return entry.key == key; });
    return found == entries.end() ? nullptr : &*found;
}

void Backup::mirror(std::string_view key, std::string text) {
    if (Entry* entry = find(key)) {
        entry->text = std::move(text);
    } else {
        entries.push_back({std::string(key), std::move(text)});
    }
}

bool Backup::rank_allows_saving() {
    const float rank = SaveLoadData::loadFloat(save_key::rank);
    const Entry* mirrored = find(save_key::rank);
    if (!mirrored) return true;

    const std::vector<std::string> parts = split(mirrored->text, '/');
    // Taken from the mirror only while it is 0 and kept from then on, so a lower rank mirrored
    // later does not lower the bar: once "7/float" has been seen here, a game at rank 2 is refused
    // even after "2/float" has replaced it.
    if (rango_data == 0 && parts.size() == 2) rango_data = parse_float(parts[0]).value_or(0);
    if (rango_data > rank) {
        log_debug(
            "Archivo backup.txt no se guardara porque el rango del juego es menor que el guardado!{}<{}",
            rank, rango_data);
        return false;
    }
    log_debug("Archivo backup.txt se guardara!{}<{}", rank, rango_data);
    return true;
}

void Backup::restore(const Entry& entry) {
    log_debug("key:{}", entry.key);
    const std::vector<std::string> parts = split(entry.text, '/');
    if (parts.size() != 2) return;
    const std::string& value = parts[0];
    const std::string& type = parts[1];

    // A number that cannot be parsed is put back as 0.
    if (type == "int") preferences().set_int(entry.key, parse_int(value).value_or(0));
    if (type == "float") preferences().set_float(entry.key, parse_float(value).value_or(0));
    if (type == "string") preferences().set_text(entry.key, value);
    log_debug("recovering data:{} value({}): {}", entry.key, type, value);
}

std::string Backup::file() {
    checkpath();
    return filepath + "backup.txt";
}

}  // namespace ashfall
