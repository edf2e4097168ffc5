/*
 * Gives each test an engine of its own on a scratch folder, and moves time only in fixed frames.
 * Scenes written as text become numbered assets, which are then loaded like any other. Log lines
 * pass through a sink that keeps them all and sets faults aside, and the destructor fails the test
 * if any fault remains.
 */
#include "support/engine_test.h"

#include <fstream>

#include "app/game.h"
#include "core/state/window_flag.h"
#include "platform/base/process_state.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"

namespace ashfall {

namespace fs = std::filesystem;

fs::path source_folder() {
    return fs::canonical(share_folder() / "source");
}

EngineTest::EngineTest() {
    reset_process_state();
    // Installed before the engine exists, so that faults during its start are caught as well.
    previous_sink_ = set_log_sink([this](LogLevel level, std::string_view line) {
        log.emplace_back(line);
        if (level == LogLevel::fault) faults_.emplace_back(line);
    });

    auto folders = built_in_asset_folders();
    // Put in front of the built-in folders, with the test's own assets first, so that these win
    // over the fixtures and the game's files.
    folders.insert(folders.begin(), {scratch_.path() / "assets", source_folder() / "tests/fixtures"});
    set_asset_folders(folders);

    test_host.folder = scratch_.path() / "data";
    fs::create_directories(test_host.folder);
    register_all_components();
    engine_ = std::make_unique<Engine>(test_host);
    window_flag();  // As the game's launch has it.
}

EngineTest::~EngineTest() {
    // The engine goes while the sink is still in place, so faults during shutdown count. The sink
    // captures this object and must be taken out before it dies.
    engine_.reset();
    set_log_sink(previous_sink_);
    EXPECT_THAT(faults_, testing::IsEmpty());
}

void EngineTest::write_asset(const std::string& path, std::string_view content) {
    const fs::path file = scratch_.path() / "assets" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void EngineTest::load(std::string_view scene_text) {
    // A new name for each load keeps a scene that was already read from being used again.
    const std::string name = format("test{}", ++scenes_loaded_);
    write_asset(format("scenes/{}.scene", name), scene_text);
    load_scene(name);
    step();
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step(1.0 / frame_rate());
}

void EngineTest::run(double real_seconds) {
    run_until([] { return false; }, real_seconds);
}

bool EngineTest::run_until(const std::function<bool()>& condition, double limit_seconds) {
    // Summed frame times can end a hair below the limit; the small allowance saves an extra frame
    // then. Real time is used, so a game stopped at time scale 0 still reaches the limit.
    const double end = engine_->clock().real + limit_seconds - 1e-6;
    while (!condition()) {
        if (engine_->clock().real >= end) return false;
        step();
    }
    return true;
}

void EngineTest::restart() {
    engine_->quit();
    // Assigning alone would build the new engine while the old one still exists.
    engine_.reset();
    engine_ = std::make_unique<Engine>(test_host);
    window_flag();
}

bool EngineTest::was_logged(std::string_view part_of_line) const {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& line) { return line.find(part_of_line) != std::string::npos; });
}

std::vector<std::string> EngineTest::take_faults() {
    // Only the list of faults is emptied; was_logged still finds their lines.
    return std::exchange(faults_, {});
}

}  // namespace ashfall
