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
    static void backup_saveInt(std::string_view key, int value);
    static void backup_saveFloat(std::string_view key, float value);
    static void backup_saveString(std::string_view key, std::string_view value);
    static void backup_deleteString(std::string_view key);

    /// Writes the mirror, unless it holds a higher rank than the game: a reset must not replace a good
    /// backup.
    static void Backup_save_to_file();
    /// Replaces the mirror by the file, when there is one.
    static void Backup_load_from_file();
    /// Puts the mirror back into the preferences, provided that it holds both currencies.
    static void Recovering_data();
    /// Only in developer mode.
    static void backup_deletefile();

    static void checkpath();

private:
    struct Entry {
        std::string key;
        std::string text;  ///< The value, "/" and the name of its type.
    };

    static Entry* find(std::string_view key);
    static void mirror(std::string_view key, std::string text);
    static bool rank_allows_saving();
    static void restore(const Entry& entry);
    static std::string file();

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
        std::vector<Entry> entries;  ///< In the order that the keys were first mirrored.
        std::string filepath;
        float rango_data = 0;  ///< The mirrored rank as first seen.
    };
    static inline Values& values = process_wide<Values>();

    static inline auto& entries = values.entries;
    static inline auto& filepath = values.filepath;
    static inline auto& rango_data = values.rango_data;
};

}  // namespace ashfall
