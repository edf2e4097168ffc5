#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ashfall {

/// A file operation failed. The message names the file and the reason, in words fit for a player.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file longer than anything the game writes, such as a link to an endless device or pipe.
class FileTooLarge : public FileError {
public:
    using FileError::FileError;
};

/// The single steps that everything we store is made of. This class performs them on the disk; a test
/// derives from it to make one fail. Every failure is a FileError. Saves call it from their own thread.
class FileOperations {
public:
    /// Far beyond the longest file that the game writes or a player can make.
    static constexpr std::size_t largest_file = std::size_t{64} << 20U;

    virtual ~FileOperations() = default;

    /// Whether there is a file or a folder at `path`.
    virtual bool exists(const std::string& path);
    virtual bool is_folder(const std::string& path);
    /// The whole file, or nothing when there is none. A file longer than `largest_file` is FileTooLarge.
    virtual std::optional<std::string> read(const std::string& path);
    /// The names of a folder's files in alphabetical order. A missing folder has none.
    virtual std::vector<std::string> list(const std::string& folder);

    /// Replaces the file's content in place and returns once it has reached the disk.
    virtual void write(const std::string& path, std::string_view content);
    virtual void append(const std::string& path, std::string_view content);
    /// Replaces `to` in one step.
    virtual void rename(const std::string& from, const std::string& to);
    /// A missing file is no failure.
    virtual void remove(const std::string& path);
    /// Creates the missing parents too.
    virtual void create_folder(const std::string& folder);
    /// Makes the renames done in a folder survive a power cut.
    virtual void sync_folder(const std::string& folder);
};

/// The operations in use: the disk's, unless a ReplacedFileOperations is alive.
FileOperations& file_operations();

/// Sends every file operation to a stand-in for as long as it lives.
class ReplacedFileOperations {
public:
    explicit ReplacedFileOperations(FileOperations& replacement);
    ~ReplacedFileOperations();
    ReplacedFileOperations(const ReplacedFileOperations&) = delete;
    ReplacedFileOperations& operator=(const ReplacedFileOperations&) = delete;

private:
    FileOperations* previous_;
};

}  // namespace ashfall
