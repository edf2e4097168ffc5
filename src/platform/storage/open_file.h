#pragma once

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

    std::string read_all();
    void write_all(std::string_view content);
    void sync();
    /// Takes the file for this descriptor alone; false when another holds it. The system lets go when
    /// the process ends, however it ends, so a crash leaves no stale lock.
    bool try_lock();

private:
    [[noreturn]] void fail(std::string_view action) const;

    std::string path_;
    int descriptor_;
};

}  // namespace ashfall
