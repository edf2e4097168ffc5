#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/process_state.h"

namespace ashfall {

/// A plain-text mirror of the saved keys, which can be written to "backup.txt" and put back into the
/// preferences. It is fed only while `cinderwake().doBackup` is on, which no screen switches.
class Backup {
public:
    void backup_saveInt(std::string_view key, int value);
    void backup_saveFloat(std::string_view key, float value);
    void backup_saveString(std::string_view key, std::string_view value);
    void backup_deleteString(std::string_view key);

    /// Writes the mirror, unless it holds a higher rank than the game: a reset must not replace a good
    /// backup.
    void Backup_save_to_file();
    /// Replaces the mirror by the file, when there is one.
    void Backup_load_from_file();
    /// Puts the mirror back into the preferences, provided that it holds both currencies.
    void Recovering_data();
    /// Only in developer mode.
    void backup_deletefile();

    void checkpath();

private:
    struct Entry {
        std::string key;
        std::string text;  ///< The value, "/" and the name of its type.
    };

    Entry* find(std::string_view key);
    void mirror(std::string_view key, std::string text);
    bool rank_allows_saving();
    void restore(const Entry& entry);
    std::string file();

    std::vector<Entry> entries;  ///< In the order that the keys were first mirrored.
    std::string filepath;
    float rango_data = 0;  ///< The mirrored rank as first seen.
};

/// The process's one `Backup`, made when it is first asked for.
inline Backup& backup() {
    return process_wide<Backup>();
}

}  // namespace ashfall
