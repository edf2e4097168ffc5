#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/checks.h"
#include "drive/hands.h"
#include "platform/base/log.h"
#include "platform/host/host_options.h"
#include "platform/host/scripted_host.h"
#include "platform/scene/engine.h"

namespace ashfall {

struct DriverOptions {
    HostOptions host;
    std::uint64_t seed = 1;
    std::vector<std::filesystem::path> asset_folders;
    bool fixtures = false;
    std::string first_scene;
    bool log = false;
    /// Run after every command that leaves one of the game's own screens.
    std::vector<Check> checks;
    /// Where the checks play the script: in each of these languages at each of these sizes. A script's
    /// flags line narrows them, and so does the command line.
    std::vector<std::string> check_languages;
    std::vector<std::string> check_sizes{"1024x768", "1280x720", "2560x1080"};
    /// The script says why the checks pass it by.
    bool unchecked = false;

    void add_flags_to(CLI::App& command_line);
};

/// One process's worth of a script: the game from its launch to its end.
class Session {
public:
    enum class Ending { none, restart, kill };

    Session(const DriverOptions& options, double clock);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void launch();
    bool is_launched() const { return launched_; }

    void wait(double seconds);
    /// Plays until the condition holds; false when the time runs out first.
    bool play_until(const std::function<bool()>& condition, double limit_seconds);

    /// Throws if the game has logged a fault.
    void check_log() const;
    bool was_logged(std::string_view part_of_line) const;
    /// Drops the log read so far, for a run too long to keep all of it.
    void forget_log() { log_.clear(); }

    ScriptedHost host;
    Ending ending = Ending::none;
    /// What the options' checks find after each command, and after each step of the players that
    /// choose their own.
    ScreenChecks checks;
    std::size_t line = 0;  ///< Of the script, from 1.
    /// The fingers that `press` has left on the screen, by what they press.
    std::multimap<std::string, Fingertip> held;

private:
    std::string first_scene_;
    std::string log_;
    std::vector<std::string> faults_;
    LogSink previous_sink_;
    std::optional<Engine> engine_;
    bool launched_ = false;
};

}  // namespace ashfall
