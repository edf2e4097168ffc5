#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/file_operations.h"

// Plain files, for what the game keeps beside its preferences. Every failure is a FileError.

namespace ashfall {

/// The full path of `name` in the player's data folder. With no name, the folder itself, ending in "/".
std::string data_path(std::string_view name = {});

/// Whether there is a file or a folder at `path`.
bool file_exists(const std::string& path);
bool is_folder(const std::string& path);

/// The whole file, or nothing when there is none.
std::optional<std::string> read_file(const std::string& path);

/// The names of a folder's files that end in `suffix`, in alphabetical order.
std::vector<std::string> list_files(const std::string& folder, std::string_view suffix = {});

/// Replaces a file whole: whatever goes wrong, it holds either its old content or the new. Missing
/// folders are created.
void write_file(const std::string& path, std::string_view content);

/// As write_file, and the old content moves to `previous_copy`. Where it cannot, as when a folder stands
/// there, the new content replaces the old all the same, and the reason is returned.
std::optional<std::string> write_file_keeping_previous(const std::string& path, std::string_view content,
                                                       const std::string& previous_copy);

/// Creates the file and its folders when they are missing.
void append_file(const std::string& path, std::string_view content);

/// A missing file is no failure.
void remove_file(const std::string& path);

void create_folder(const std::string& folder);

}  // namespace ashfall
