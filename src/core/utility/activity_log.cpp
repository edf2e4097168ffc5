/*
 * Keeps a short text log on disk by reading the whole file, putting the new entry on top and
 * writing everything back. The path is rebuilt from the data folder at each use.
 */
#include "core/utility/activity_log.h"

#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

std::string log_path() {
    // Fills in `filepath`, which is empty until then.
    screen_capture().checkpath();
    return screen_capture().filepath + screen_capture().loggerfile;
}

}  // namespace

void ScreenCapture::logger_add_line(std::string_view someString) {
    if (!cinderwake().ALLOW_LOGGER) return;
    const int game_starts = preferences().get_int(preference_key::game_starts);
    const std::string entry = format("D{};S{};{}", cinderwake().actualday, game_starts, someString);

    std::vector<std::string> lines = split_lines(loggertxt());
    lines.insert(lines.begin(), entry);
    // With the newest entry first, the cut removes the oldest: 81 lines become 80. A shorter list
    // is padded with empty lines.
    lines.resize(maxLines);
    write_file(log_path(), join(lines, "\n") + "\n");
    log_debug("LOGGER ADDED LINE: {}", entry);
}

void ScreenCapture::show_logger() {
    if (!file_exists(log_path())) return;
    log_debug("LOGGER CONTENIDO  DE {}:", log_path());
    log_debug("{}", loggertxt());
}

std::string ScreenCapture::loggertxt() {
    // A file that does not exist yet reads as empty, so the first entry creates it.
    return read_file(log_path()).value_or("");
}

void ScreenCapture::checkpath() {
    filepath = data_path();
}

}  // namespace ashfall
