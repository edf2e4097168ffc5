/*
 * Carries out the basic disk operations, and check() turns error codes from std::filesystem into
 * FileError. Callers get the object in use from file_operations(), which follows one pointer
 * shared by the whole process. ReplacedFileOperations swaps that pointer while it lives and then
 * puts back the one it found.
 */
#include "platform/storage/file_operations.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include <fcntl.h>

#include "platform/base/text.h"
#include "platform/storage/open_file.h"

namespace ashfall {
namespace {

void check(const std::error_code& error, std::string_view action, const std::string& path) {
    if (error) throw FileError(format("cannot {} {}: {}", action, path, error.message()));
}

std::atomic<FileOperations*>& operations_in_use() {
    // Both statics are built on first use, so this works even during static initialisation. The
    // pointer is atomic because threads share it, but that does not keep a replacement alive: it
    // must outlast the operations begun on it.
    static FileOperations disk;
    static std::atomic<FileOperations*> in_use = &disk;
    return in_use;
}

}  // namespace

bool FileOperations::exists(const std::string& path) {
    std::error_code error;
    const bool found = std::filesystem::exists(path, error);
    check(error, "look for", path);
    return found;
}

bool FileOperations::is_folder(const std::string& path) {
    std::error_code error;
    const bool folder = std::filesystem::is_directory(path, error);
    // A missing path is simply not a folder. Other errors, such as a denied permission, are
    // thrown.
    if (error && error != std::errc::no_such_file_or_directory) check(error, "look at", path);
    return folder;
}

std::optional<std::string> FileOperations::read(const std::string& path) {
    if (!exists(path)) return std::nullopt;
    // A pipe that nobody writes to would hold a plain open for ever.
    OpenFile file(path, O_RDONLY | O_NONBLOCK);
    file.set_blocking();
    return file.read_all(largest_file);
}

std::vector<std::string> FileOperations::list(const std::string& folder) {
    std::vector<std::string> names;
    if (!exists(folder)) return names;
    // Opening the folder, stepping through it and asking for an entry's type can each throw.
    try {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // Folders are left out. The test follows links, so a link to a regular file is listed.
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        }
    } catch (const std::filesystem::filesystem_error& error) {
        check(error.code(), "list", folder);
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

void FileOperations::write(const std::string& path, std::string_view content) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.write_all(content);
    file.sync();
}

void FileOperations::append(const std::string& path, std::string_view content) {
    // There is no sync() here, unlike in write(), so returning does not promise that the content
    // has reached the disk.
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).write_all(content);
}

void FileOperations::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    check(error, "rename", format("{} to {}", from, to));
}

void FileOperations::remove(const std::string& path) {
    std::error_code error;
    // For a missing file this returns false and sets no error, so the check passes.
    std::filesystem::remove(path, error);
    check(error, "remove", path);
}

void FileOperations::create_folder(const std::string& folder) {
    std::error_code error;
    // A folder that already exists sets no error, so callers need not look first.
    std::filesystem::create_directories(folder, error);
    check(error, "create", folder);
}

void FileOperations::sync_folder(const std::string& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
}

FileOperations& file_operations() {
    return *operations_in_use();
}

// The replacement is not owned and must outlive this object. Nested replacements have to end in
// reverse order, since each restores the pointer it found.
ReplacedFileOperations::ReplacedFileOperations(FileOperations& replacement)
    : previous_(operations_in_use().exchange(&replacement)) {}

ReplacedFileOperations::~ReplacedFileOperations() {
    operations_in_use() = previous_;
}

}  // namespace ashfall
