/*
 * Finds asset files by searching an ordered list of folders, so that a file in an earlier folder
 * hides its namesake in a later one. The list is process-wide state; lookups, reads and listings
 * all go through it, and changing it also empties the document caches.
 */
#include "platform/data/assets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/base/process_state.h"
#include "platform/data/document.h"

namespace ashfall {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::vector<fs::path> in_use = built_in_asset_folders();
};

std::vector<fs::path>& folders_in_use() {
    return process_wide<Folders>().in_use;
}

bool stays_inside(const fs::path& path) {
    // Any ".." part is refused, even in "a/../b", which would end up inside.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

fs::path share_folder() {
    std::error_code error;
    // A program at /opt/game/bin/ashfall gives /opt/game/share/ashfall. If the link cannot be
    // read, the path is empty and the result is relative to the working directory.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share" / "ashfall";
}

const std::vector<fs::path>& asset_folders() {
    return folders_in_use();
}

std::vector<fs::path> built_in_asset_folders() {
    return {share_folder() / "baked", share_folder() / "assets"};
}

void set_asset_folders(std::vector<fs::path> folders) {
    folders_in_use() = std::move(folders);
    // Documents are cached by asset path alone, and the same path may now lead to another file.
    forget_documents();
}

std::optional<fs::path> find_asset(std::string_view path) {
    if (!stays_inside(path)) return std::nullopt;
    std::error_code error;
    for (const fs::path& folder : asset_folders()) {
        // With the error code, a missing file is just false and the search goes on, where the
        // other overload could throw.
        if (fs::is_regular_file(folder / path, error)) return folder / path;
    }
    return std::nullopt;
}

bool asset_exists(std::string_view path) {
    return find_asset(path).has_value();
}

std::optional<std::string> read_asset(std::string_view path) {
    const auto found = find_asset(path);
    if (!found) return std::nullopt;
    std::ifstream file(*found, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> list_assets(std::string_view folder, std::string_view ending) {
    // The set sorts the names and merges a file that several folders have.
    std::set<std::string> names;
    for (const fs::path& root : asset_folders()) {
        std::error_code error;
        // A folder that cannot be opened gives the end iterator, so a root without it adds
        // nothing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            const std::string name = entry.path().lexically_relative(root / folder).generic_string();
            if (entry.is_regular_file() && name.ends_with(ending)) {
                names.insert(name.substr(0, name.size() - ending.size()));
            }
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace ashfall
