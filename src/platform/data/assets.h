#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ashfall {

/// "share/ashfall" beside the running program's folder. It holds "assets" and "baked".
std::filesystem::path share_folder();

/// The folders that assets are read from; the first that has a file wins. At first these are the
/// built-in ones: what the build has baked, then the hand-written assets.
const std::vector<std::filesystem::path>& asset_folders();
std::vector<std::filesystem::path> built_in_asset_folders();

/// Forgets every document read so far, so call it only while no engine runs.
void set_asset_folders(std::vector<std::filesystem::path> folders);

/// Asset paths are relative, use "/" and cannot climb out of the folders: "text/language_en.txt".
std::optional<std::filesystem::path> find_asset(std::string_view path);
bool asset_exists(std::string_view path);
std::optional<std::string> read_asset(std::string_view path);

/// The sorted names of the files with this ending below a folder, without the folder and the ending:
/// ("templates", ".template") gives "Prefabs/bulletline" and the like.
std::vector<std::string> list_assets(std::string_view folder, std::string_view ending);

}  // namespace ashfall
