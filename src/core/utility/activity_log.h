#pragma once

#include <string>
#include <string_view>

namespace ashfall {

/// The activity log, a developer's aid: the player's last steps in a file, the newest first.
/// Whatever its name says, it captures no screen.
struct ScreenCapture {
    /// Does nothing unless `Cinderwake::ALLOW_LOGGER` is on.
    static void logger_add_line(std::string_view someString);
    /// Copies the file to the debug log.
    static void show_logger();
    static std::string loggertxt();
    static void checkpath();

    static inline int maxLines = 80;  ///< The file always has this many, the unused ones empty.
    static inline std::string loggerfile = "log.txt";
    static inline std::string filepath;
};

}  // namespace ashfall
