/*
 * Wraps one POSIX descriptor from open to close and turns failed system calls into exceptions that
 * name the path and the system's reason. The constructor either gets a descriptor or throws, so
 * the other methods use it without a check. Reading and writing loop until the work is done and
 * start again after EINTR.
 */
#include "platform/storage/open_file.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/text.h"
#include "platform/storage/file_operations.h"

namespace ashfall {
namespace {

constexpr mode_t new_file_mode = 0644;
constexpr std::size_t read_chunk = 16384;

}  // namespace

// When this throws, the destructor does not run, so close never sees a negative descriptor.
OpenFile::OpenFile(std::string path, int flags)
    : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, new_file_mode)) {
    if (descriptor_ < 0) fail("open");
}

OpenFile::~OpenFile() {
    ::close(descriptor_);
}

std::string OpenFile::read_all(std::size_t limit) {
    std::string content;
    std::array<char, read_chunk> chunk{};
    while (true) {
        const ssize_t count = ::read(descriptor_, chunk.data(), chunk.size());
        if (count == 0) return content;
        if (count > 0) {
            content.append(chunk.data(), static_cast<std::size_t>(count));
            // Checked after each chunk, so memory stays within the limit plus one chunk. With a
            // limit of 16384, a file of 16384 bytes passes and one of 16385 throws on the second
            // read.
            if (content.size() > limit)
                throw FileTooLarge(
                    format("{} goes on past {} MB, longer than any file of the game", path_, limit >> 20U));
        } else if (errno != EINTR) {
            fail("read");
        }
    }
}

void OpenFile::write_all(std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = ::write(descriptor_, content.data(), content.size());
        if (count >= 0) {
            // The system may take only part: if 4 of 10 bytes went out, the next turn offers the
            // other 6.
            content.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            fail("write");
        }
    }
}

void OpenFile::sync() {
    // EINVAL comes from file systems that have nothing to sync.
    if (::fsync(descriptor_) != 0 && errno != EINVAL) fail("write");
}

void OpenFile::set_blocking() {
    const int flags = ::fcntl(descriptor_, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) != 0) fail("open");
}

bool OpenFile::try_lock() {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
    // Only a lock held elsewhere is an answer; other errors throw.
    if (errno != EWOULDBLOCK) fail("lock");
    return false;
}

// Reads errno, so call it straight after the failed call, before anything else can change it.
void OpenFile::fail(std::string_view action) const {
    const std::string reason = std::generic_category().message(errno);
    throw FileError(format("cannot {} {}: {}", action, path_, reason));
}

}  // namespace ashfall
