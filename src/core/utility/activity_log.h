#pragma once

#include <string>
#include <string_view>

#include "platform/base/process_state.h"

namespace ashfall {

/// The activity log, a developer's aid: the player's last steps in a file, the newest first.
/// Whatever its name says, it captures no screen.
struct ScreenCapture {
    /// Does nothing unless `cinderwake().ALLOW_LOGGER` is on.
    void logger_add_line(std::string_view someString);
    /// Copies the file to the debug log.
    void show_logger();
    std::string loggertxt();
    void checkpath();

    int maxLines = 80;  ///< The file always has this many, the unused ones empty.
    std::string loggerfile = "log.txt";
    std::string filepath;
};

/// The process's one `ScreenCapture`, made when it is first asked for.
inline ScreenCapture& screen_capture() {
    return process_wide<ScreenCapture>();
}

}  // namespace ashfall
