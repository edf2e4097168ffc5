#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ashfall {

/// Each explorer's diary, a file in the data folder. A file that fails is logged, and the lines are lost.
struct ExploradorLogger {
    /// How many lines are kept before the newest.
    static constexpr int maxLines = 80;
    static constexpr std::string_view loggerfile = "explorerlog";

    static void explorator_add_line(std::string_view someString, int ExplorerID);
    /// With `firsttime`, the diary starts over.
    static void explorator_add_line(std::string_view someString, bool firsttime, int ExplorerID);
    /// In one write.
    static void add_lines(const std::vector<std::string>& lines, int ExplorerID);

    static std::string loggertxt(int ExplorerID);
    static void delete_file_explorer(int ExplorerID);
    /// Copies it to the debug log.
    static void show_logger(int ExplorerID);
};

}  // namespace ashfall
