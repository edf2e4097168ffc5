#pragma once

#include <string>
#include <string_view>

#include "platform/base/process_state.h"

namespace ashfall {

/// The activity log, a developer's aid: the player's last steps in a file, the newest first.
/// Whatever its name says, it captures no screen.
struct ScreenCapture {
    /// Does nothing unless `cinderwake().ALLOW_LOGGER` is on.
    static void logger_add_line(std::string_view someString);
    /// Copies the file to the debug log.
    static void show_logger();
    static std::string loggertxt();
    static void checkpath();

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
        int maxLines = 80;  ///< The file always has this many, the unused ones empty.
        std::string loggerfile = "log.txt";
        std::string filepath;
    };
    static inline Values& values = process_wide<Values>();

    static inline auto& maxLines = values.maxLines;
    static inline auto& loggerfile = values.loggerfile;
    static inline auto& filepath = values.filepath;
};

}  // namespace ashfall
