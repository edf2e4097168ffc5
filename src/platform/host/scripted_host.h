#pragma once

#include <vector>

#include "platform/host/host.h"

namespace ashfall {

/// The host of tests and tools: it reports whatever its fields are set to, and its clock moves only
/// with the game's frames.
class ScriptedHost : public Host {
public:
    ScreenSize screen;
    double clock = 1'767'520'800;  ///< Sunday, 2026-01-04 10:00.
    std::uint64_t seed = 1;
    DeviceFacts facts;
    std::filesystem::path folder;
    std::vector<std::string> opened_urls;

    ScreenSize screen_size() const override { return screen; }
    std::int64_t local_seconds() const override { return static_cast<std::int64_t>(clock); }
    std::uint64_t random_seed() const override { return seed; }
    const DeviceFacts& device() const override { return facts; }
    std::filesystem::path data_folder() const override { return folder; }
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    void time_passed(double real_seconds) override { clock += real_seconds; }
};

}  // namespace ashfall
