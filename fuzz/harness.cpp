/*
 * Builds the one engine that the fuzz targets share, on the first get(). The log sink goes in
 * first, so a fault during the rest of the set-up also ends the process.
 */
#include "harness.h"

#include <cstdio>
#include <cstdlib>

#include "app/game.h"
#include "platform/base/log.h"
#include "platform/data/assets.h"

namespace ashfall {

namespace fs = std::filesystem;

FuzzWorld& FuzzWorld::get() {
    static FuzzWorld world;
    return world;
}

FuzzWorld::FuzzWorld() {
    set_log_sink([](LogLevel level, std::string_view line) {
        if (level != LogLevel::fault) return;
        std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(line.size()), line.data());
        // Aborting makes the fuzzer keep the input that led here.
        std::abort();
    });
    set_asset_folders(built_in_asset_folders());
    host_.folder = scratch_.path() / "data";
    fs::create_directories(host_.folder);
    register_all_components();
    engine_ = std::make_unique<Engine>(host_);
}

}  // namespace ashfall
