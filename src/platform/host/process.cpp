#include "platform/host/process.h"

#include <cstdio>
#include <stdexcept>

#include <malloc.h>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"

namespace ashfall {

void prepare_process(bool with_debug_log) {
    // A software renderer takes and frees megabytes a frame. Handing them back to the system each
    // time doubles heavy frames at random.
    constexpr int megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 512 * megabyte);
    mallopt(M_TOP_PAD, 64 * megabyte);

    if (with_debug_log)
        set_log_sink([](LogLevel, std::string_view line) { fmt::print(stderr, "{}\n", line); });

    for (const std::filesystem::path& folder : built_in_asset_folders()) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            throw std::runtime_error(format("the game's assets are missing from {}", folder.string()));
        }
    }
}

}  // namespace ashfall
