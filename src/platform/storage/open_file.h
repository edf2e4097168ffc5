#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ashfall {

/// A file descriptor that closes itself. Every failure is a FileError.
class OpenFile {
public:
    /// `flags` are those of open(2).
    OpenFile(std::string path, int flags);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Up to the end, which must come within `limit` bytes or the read throws FileTooLarge.
    std::string read_all(std::size_t limit);
    void write_all(std::string_view content);
    void sync();
    /// Takes back O_NONBLOCK.
    void set_blocking();
    /// Takes the file for this descriptor alone; false when another holds it. The system lets go when
    /// the process ends, however it ends, so a crash leaves no stale lock.
    bool try_lock();

private:
    [[noreturn]] void fail(std::string_view action) const;

    std::string path_;
    int descriptor_;
};

}  // namespace ashfall
