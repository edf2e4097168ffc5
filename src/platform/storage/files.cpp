/*
 * Gives the game its file calls on top of the operations in use, mostly by passing them on.
 * Replacing a file takes several steps: the new content goes to a temporary file, the old file may
 * move aside, a rename puts the new one in place, and the folder is synced last. The new content
 * must be complete before the old file is touched.
 */
#include "platform/storage/files.h"

#include <filesystem>

#include "platform/scene/engine.h"

namespace ashfall {
namespace {

std::string folder_of(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "a.txt" has an empty parent path, which names no folder, so the current
    // one is used.
    return folder.empty() ? "." : folder;
}

/// Half a file is of no use, and on a full disk it holds the space that the next attempt needs.
void write_or_remove(const std::string& path, std::string_view content) {
    try {
        file_operations().write(path, content);
    } catch (const FileError&) {
        // If the removal fails too, its FileError leaves here in place of the first.
        file_operations().remove(path);
        throw;
    }
}

}  // namespace

std::string data_path(std::string_view name) {
    return (host().data_folder() / name).string();
}

bool file_exists(const std::string& path) {
    return file_operations().exists(path);
}

bool is_folder(const std::string& path) {
    return file_operations().is_folder(path);
}

std::optional<std::string> read_file(const std::string& path) {
    return file_operations().read(path);
}

std::vector<std::string> list_files(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> names = file_operations().list(folder);
    // Every name ends with an empty suffix, so the default keeps the whole list.
    std::erase_if(names, [suffix](const std::string& name) { return !name.ends_with(suffix); });
    return names;
}

void write_file(const std::string& path, std::string_view content) {
    // With no name for a copy, nothing is moved aside and there is no reason to return.
    write_file_keeping_previous(path, content, {});
}

std::optional<std::string> write_file_keeping_previous(const std::string& path, std::string_view content,
                                                       const std::string& previous_copy) {
    FileOperations& files = file_operations();
    const std::string folder = folder_of(path);
    // It lies beside the target because a rename cannot cross file systems.
    const std::string temporary = path + ".new";

    files.create_folder(folder);
    write_or_remove(temporary, content);
    std::optional<std::string> trouble;
    try {
        // On the first write there is no old file, and the check keeps that from being reported as
        // trouble.
        if (!previous_copy.empty() && files.exists(path)) files.rename(path, previous_copy);
    } catch (const FileError& error) {
        // The new content is whole and on the disk, and the rename below replaces the old in one step.
        trouble = error.what();
    }
    files.rename(temporary, path);
    files.sync_folder(folder);
    return trouble;
}

void append_file(const std::string& path, std::string_view content) {
    file_operations().create_folder(folder_of(path));
    file_operations().append(path, content);
}

void remove_file(const std::string& path) {
    file_operations().remove(path);
}

void create_folder(const std::string& folder) {
    file_operations().create_folder(folder);
}

}  // namespace ashfall
