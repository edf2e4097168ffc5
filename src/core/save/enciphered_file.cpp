/*
 * Holds a whole file in memory as lines and finds a key by enciphering it and comparing the start
 * of each line, so stored keys are never deciphered. This needs a cipher that gives the same text
 * for the same key each time. Every change rewrites the whole file.
 */
#include "core/save/enciphered_file.h"

#include "platform/base/text.h"
#include "platform/storage/files.h"

namespace ashfall {
namespace {

constexpr std::string_view separator = "đ";

}  // namespace

EncipheredFile::EncipheredFile(std::string path, Cipher cipher) : path(std::move(path)), cipher(cipher) {
    // The parameter has been moved from by now, so the member has to be read.
    const std::optional<std::string> text = read_file(this->path);
    found = text.has_value();
    if (found) lines = split_lines(*text);
}

std::optional<std::vector<std::string>> EncipheredFile::pieces(std::string_view key) const {
    const std::size_t line = line_of(key);
    if (line == lines.size()) return std::nullopt;

    // The separator has two bytes, and a line cannot hold a line break.
    std::vector<std::string> pieces = split(replace_all(lines[line], separator, "\n"), '\n');
    // The first piece is the enciphered key, which a matching line is sure to have.
    pieces.erase(pieces.begin());
    for (std::string& piece : pieces) piece = cipher.decipher(piece);
    return pieces;
}

void EncipheredFile::set(std::string_view key, const std::vector<std::string>& pieces) {
    std::vector<std::string> enciphered;
    for (const std::string& piece : pieces) enciphered.push_back(cipher.encipher(piece));

    const std::size_t line = line_of(key);
    if (line == lines.size()) lines.emplace_back();
    lines[line] = prefix_of(key) + join(enciphered, separator);
    write();
}

void EncipheredFile::erase(std::string_view key) {
    // A cleared line no longer matches the prefix, so each search goes on to the next duplicate
    // until none is left.
    for (std::size_t line = line_of(key); line < lines.size(); line = line_of(key)) lines[line].clear();
    write();
}

std::string EncipheredFile::prefix_of(std::string_view key) const {
    // The separator is part of the prefix so that a key whose cipher text merely begins another's
    // does not match it.
    return cipher.encipher(key).append(separator);
}

std::size_t EncipheredFile::line_of(std::string_view key) const {
    const std::string prefix = prefix_of(key);
    std::size_t line = 0;
    while (line < lines.size() && !lines[line].starts_with(prefix)) ++line;
    return line;
}

void EncipheredFile::write() const {
    write_file(path, join(lines, "\n") + "\n");
}

}  // namespace ashfall
