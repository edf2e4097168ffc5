#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/cipher.h"

namespace ashfall {

/// One file of the SaveSystem: on each line an enciphered key, then its enciphered values.
class EncipheredFile {
public:
    /// Reads the file if there is one.
    EncipheredFile(std::string path, Cipher cipher);

    bool exists() const { return found; }
    bool has_lines() const { return !lines.empty(); }
    bool has(std::string_view key) const { return line_of(key) < lines.size(); }

    /// The deciphered pieces behind a key; nothing when no line has it.
    std::optional<std::vector<std::string>> pieces(std::string_view key) const;
    /// Replaces the key's line or adds one, and writes the file.
    void set(std::string_view key, const std::vector<std::string>& pieces);
    /// Leaves an empty line in the key's place, and writes the file.
    void erase(std::string_view key);

private:
    std::string prefix_of(std::string_view key) const;
    std::size_t line_of(std::string_view key) const;
    void write() const;

    std::string path;
    Cipher cipher;
    std::vector<std::string> lines;
    bool found = false;
};

}  // namespace ashfall
