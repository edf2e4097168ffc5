#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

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
        std::abort();
    });
    set_asset_folders(built_in_asset_folders());
    host_.folder = scratch_.path() / "data";
    fs::create_directories(host_.folder);
    register_all_components();
    engine_ = std::make_unique<Engine>(host_);
}

fs::path FuzzWorld::write(const std::string& relative_path, std::string_view content) const {
    const fs::path file = host_.folder / relative_path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
    return file;
}

}  // namespace ashfall
