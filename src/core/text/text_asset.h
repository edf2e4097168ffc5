#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game's tables, missions and notes are asked for by name: "scenes/region_names" is the file
// assets/text/scenes/region_names.txt.

namespace ashfall {

bool text_asset_exists(std::string_view name);

/// Nothing when there is no such asset.
std::optional<std::string> find_text_asset(std::string_view name);

/// Throws a DataError when there is no such asset.
std::string text_asset(std::string_view name);

/// A file that a person may have edited: like an asset's, its byte-order mark is dropped.
std::optional<std::string> read_text_file(const std::string& path);

}  // namespace ashfall
