#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/host/scratch_folder.h"
#include "platform/host/scripted_host.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace ashfall {

/// The checkout that this build was made from.
std::filesystem::path source_folder();

/// A test with a real engine, every component, an empty data folder and the assets of
/// tests/fixtures on top of the game's own. It starts from what a new process has, whatever ran before
/// it. A fault in the log fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Adds an asset, or replaces a built-in one that has not been read yet.
    void write_asset(const std::string& path, std::string_view content);
    /// Loads a scene from this text.
    void load(std::string_view scene_text);

    void step(int frames = 1);
    void run(double real_seconds);
    /// Returns false when the time runs out first.
    bool run_until(const std::function<bool()>& condition, double limit_seconds = 30);

    /// Quits cleanly and starts a new engine on the same data folder. Static records stay as they are.
    void restart();

    bool was_logged(std::string_view part_of_line) const;
    /// The faults logged so far, which then no longer fail the test.
    std::vector<std::string> take_faults();

    ScriptedHost test_host;
    std::vector<std::string> log;

private:
    ScratchFolder scratch_;
    std::vector<std::string> faults_;
    LogSink previous_sink_;
    std::unique_ptr<Engine> engine_;
    int scenes_loaded_ = 0;
};

}  // namespace ashfall
