#pragma once

#include "platform/host/host.h"
#include "platform/host/host_options.h"
#include "platform/host/window.h"

namespace ashfall {

class Engine;

/// What a desktop says of itself: a current phone, with an id that stays with this user on this machine and
/// the language of the user's locale, unless the flags name another.
DeviceFacts desktop_device_facts(const HostOptions& options);

/// The host that players meet: a window, the system's clock and the user's data folder.
class DesktopHost : public Host {
public:
    /// Throws std::runtime_error with a line for the player when the game cannot run here.
    explicit DesktopHost(const HostOptions& options);

    /// Runs the engine at the frame rate it asks for, until the game or the player ends it.
    void run(Engine& engine);

    ScreenSize screen_size() const override { return window_.size(); }
    std::int64_t local_seconds() const override;
    std::uint64_t random_seed() const override;
    const DeviceFacts& device() const override { return facts_; }
    std::filesystem::path data_folder() const override { return folder_; }
    void open_url(const std::string& url) override;
    bool has_speakers() const override { return true; }

private:
    std::filesystem::path folder_;
    DeviceFacts facts_;
    Window window_;
};

}  // namespace ashfall
