/*
 * Sets up one run of the game, plays it frame by frame and collects what it logs. The constructor
 * fills the host, takes over the log and builds the engine; `launch` then starts the game, once
 * per session. Waiting is playing until a condition that does not come true, so both ways of
 * passing time share one loop and its look for faults. Log lines go to one text for searching, and
 * faults also to a list that makes `check_log` throw.
 */
#include "drive/session.h"

#include <cstdio>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "core/text/language.h"
#include "drive/eyes.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/preference_keeper.h"

namespace ashfall {
namespace {

// Order is precedence: the folders given by flags come first, then the fixtures, and the built-in
// ones last, as files in the former override them.
std::vector<std::filesystem::path> folders_for(const DriverOptions& options) {
    std::vector<std::filesystem::path> folders = options.asset_folders;
    if (options.fixtures) folders.push_back(share_folder() / "source/tests/fixtures");
    for (const std::filesystem::path& folder : built_in_asset_folders()) folders.push_back(folder);
    return folders;
}

}  // namespace

void DriverOptions::add_flags_to(CLI::App& command_line) {
    host.add_flags_to(command_line);
    command_line.add_option("--seed", seed, "The same script and seed give the same run");
    command_line.add_option("--assets", asset_folders, "Files there override the built-in ones")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    command_line.add_flag("--fixtures", fixtures, "So do those of tests/fixtures");
    command_line.add_option("--scene", first_scene, "The scene to start in");
    command_line.add_flag("--log", log, "Print the debug log");
    command_line
        .add_option_function<std::string>(
            "--check",
            [this](const std::string& words) {
                // A repeated flag replaces the earlier list instead of adding to it.
                checks.clear();
                for (const std::string& word : split(words, ',')) read_check(word, checks.emplace_back());
            },
            "After every command, fail on what these find on the screen: layout, language")
        ->type_name("CHECK,...");
    // All languages stand here before any flag is parsed, since the flags can only take away.
    check_languages.assign(LoadLanguage::codes.begin(), LoadLanguage::codes.end());
    // Keeps what is in both lists. With three sizes kept, 1280x720 leaves that one, and a later
    // 1024x768 then leaves none. Sizes are compared as text.
    const auto narrow = [](std::vector<std::string>& kept, const std::vector<std::string>& wanted) {
        std::erase_if(kept,
                      [&](const std::string& one) { return std::ranges::find(wanted, one) == wanted.end(); });
    };
    command_line
        .add_option_function<std::vector<std::string>>(
            "--check-languages", [this, narrow](const auto& codes) { narrow(check_languages, codes); },
            "The checks play in each of these languages, of those left by a flags line (all six)")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->type_name("CODE,...");
    command_line
        .add_option_function<std::vector<std::string>>(
            "--check-sizes",
            [this, narrow](const auto& sizes) {
                for (const std::string& size : sizes) parse_screen_size(size);
                narrow(check_sizes, sizes);
            },
            "And at each of these sizes (1024x768,1280x720,2560x1080)")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->type_name("WxH,...");
    command_line.add_flag("--unchecked", unchecked,
                          "The checks pass this script by; its flags line says why");
}

Session::Session(const DriverOptions& options, double clock)
    : checks(options.checks), first_scene_(options.first_scene) {
    // The checks play every script in every language.
    if (!options.checks.empty()) match_words_in_any_language();
    host.screen = options.host.size;
    host.clock = clock;
    host.seed = options.seed;
    host.folder = options.host.data_folder;
    host.facts.developer = options.host.developer;
    // An empty option leaves the language that the host starts with.
    if (!options.host.language.empty()) host.facts.language = options.host.language;

    // In place before the engine is built, so that lines logged during its construction are kept
    // too. The sink holds this session's address, which is why a session cannot be copied.
    previous_sink_ = set_log_sink([this, all = options.log](LogLevel level, std::string_view line) {
        log_.append(line).push_back('\n');
        if (level == LogLevel::fault) faults_.emplace_back(line);
        if (all) fmt::print(stderr, "{}\n", line);
    });
    set_asset_folders(folders_for(options));
    engine_.emplace(host).system<PreferenceKeeper>();
}

Session::~Session() {
    // The engine goes first, while the sink and the log it writes to still exist; only then is the
    // earlier sink put back.
    engine_.reset();
    set_log_sink(previous_sink_);
}

void Session::launch() {
    // Marked as launched before anything starts, so a launch that throws cannot be tried again on
    // the same session.
    if (std::exchange(launched_, true)) throw std::runtime_error("the game is running already");
    launch_game();
    if (!first_scene_.empty()) {
        load_language().check_language();
        load_scene(first_scene_);
    }
    // The scene's name is looked at after one frame, and an empty one means that nothing loaded.
    play_frame();
    if (scene_name().empty()) throw std::runtime_error("the first scene did not load:\n" + log_);
}

void Session::wait(double seconds) {
    play_until([] { return false; }, seconds);
}

// The condition is tested before the time, so one that holds at once returns true without a frame,
// and a limit of 0 plays none.
bool Session::play_until(const std::function<bool()>& condition, double limit_seconds) {
    // Makes up for sums of frame times that fall just short. At 60 frames a second, a limit of 1
    // second ends after 60 frames, where a sum of 0.9999999 would play one more.
    constexpr double rounding = 1e-6;
    for (double played = rounding; !condition(); play_frame()) {
        check_log();
        if (played >= limit_seconds) return false;
        played += 1.0 / frame_rate();
    }
    return true;
}

void Session::check_log() const {
    // Faults outlive `forget_log`, so one that was logged keeps throwing here.
    if (!faults_.empty()) throw std::runtime_error("the game logged a fault: " + join(faults_, "\n"));
}

bool Session::was_logged(std::string_view part_of_line) const {
    return log_.find(part_of_line) != std::string::npos;
}

}  // namespace ashfall
