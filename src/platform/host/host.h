#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ashfall {

struct ScreenSize {
    int width = 1280;
    int height = 720;

    float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    friend bool operator==(ScreenSize, ScreenSize) = default;
};

/// What the game can ask about the device. Every host reports a current phone: the back key, mission
/// select and rewarded videos depend on it.
struct DeviceFacts {
    std::string system = "Android";
    int api_level = 34;
    std::string model = "Desktop";
    std::string id = "a5fa11000001";  ///< Stable, and safe in a file name.
    std::string language = "en";      ///< The user's, as a two-letter code.
    bool network_reachable = true;
    bool developer = false;  ///< Started with --developer.
};

/// The world outside the game. Clock, chance and device all come through here, so that a test can
/// replace them and repeat a run exactly.
class Host {
public:
    virtual ~Host() = default;

    /// In pixels.
    virtual ScreenSize screen_size() const = 0;
    /// What the device's wall clock shows, as seconds since it showed 1970-01-01 00:00.
    virtual std::int64_t local_seconds() const = 0;
    virtual std::uint64_t random_seed() const = 0;
    virtual const DeviceFacts& device() const = 0;
    /// Where saves and the player's own files live.
    virtual std::filesystem::path data_folder() const = 0;
    /// Hands a web or mail address to the system.
    virtual void open_url(const std::string& url) = 0;

    virtual bool has_speakers() const { return false; }

    /// Told at the start of each frame, for a host that has no clock of its own.
    virtual void time_passed(double /*real_seconds*/) {}
};

std::string_view application_version();

}  // namespace ashfall
