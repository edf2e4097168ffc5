/*
 * Keeps each explorer's diary as lines of a text file. An addition reads the file, appends to it,
 * drops the oldest surplus and rewrites it whole. Reads, writes and deletions go through
 * with_file, so a FileError ends in the log and doesn't reach the caller.
 */
#include "economy/explorer/explorer_log.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"

namespace ashfall {
namespace {

template <class Work>
void with_file(int explorer, Work work) {
    try {
        work(data_path(format("{}{}.txt", ExploradorLogger::loggerfile, explorer)));
    } catch (const FileError& error) {
        log_error("the explorer's log: {}", error.what());
    }
}

void write_lines(std::vector<std::string> lines, int explorer) {
    // The newest line comes on top of maxLines, so 81 stay: of 85 lines, the first 85 - 81 = 4 go.
    const auto surplus = std::ssize(lines) - (ExploradorLogger::maxLines + 1);
    if (surplus > 0) lines.erase(lines.begin(), lines.begin() + surplus);
    with_file(explorer, [&](const std::string& path) { write_file(path, join(lines, "\n") + "\n"); });
}

}  // namespace

void ExploradorLogger::explorator_add_line(std::string_view someString, int ExplorerID) {
    add_lines({std::string(someString)}, ExplorerID);
}

void ExploradorLogger::explorator_add_line(std::string_view someString, bool firsttime, int ExplorerID) {
    // Writing without reading first is what discards the old diary.
    firsttime ? write_lines({std::string(someString)}, ExplorerID)
              : explorator_add_line(someString, ExplorerID);
}

void ExploradorLogger::add_lines(const std::vector<std::string>& lines, int ExplorerID) {
    if (lines.empty()) return;
    std::vector<std::string> all = split_lines(loggertxt(ExplorerID));
    all.insert(all.end(), lines.begin(), lines.end());
    write_lines(std::move(all), ExplorerID);
}

std::string ExploradorLogger::loggertxt(int ExplorerID) {
    std::string text;
    // The text stays empty if the read fails or gives no value, so callers get a string either
    // way.
    with_file(ExplorerID, [&](const std::string& path) { text = read_file(path).value_or(""); });
    return text;
}

void ExploradorLogger::delete_file_explorer(int ExplorerID) {
    with_file(ExplorerID, [](const std::string& path) { remove_file(path); });
}

void ExploradorLogger::show_logger(int ExplorerID) {
    log_debug("{}", loggertxt(ExplorerID));
}

}  // namespace ashfall
