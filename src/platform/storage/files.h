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

/// The whole file, or nothing when there is none.
std::optional<std::string> read_file(const std::string& path);

/// The names of a folder's files that end in `suffix`, in alphabetical order.
std::vector<std::string> list_files(const std::string& folder, std::string_view suffix = {});

/// Replaces a file whole: whatever goes wrong, it holds either its old content or the new. Missing
/// folders are created. With a `previous_copy`, the old content moves to that path.
void write_file(const std::string& path, std::string_view content, const std::string& previous_copy = {});

/// Creates the file and its folders when they are missing.
void append_file(const std::string& path, std::string_view content);

/// A missing file is no failure.
void remove_file(const std::string& path);

void create_folder(const std::string& folder);

}  // namespace ashfall
