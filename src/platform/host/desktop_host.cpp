#include "platform/host/desktop_host.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <thread>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace ashfall {
namespace {

namespace fs = std::filesystem;
using Timepiece = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path user_data_folder() {
    if (const fs::path data = environment("XDG_DATA_HOME"); data.is_absolute()) return data / "ashfall";
    if (const fs::path home = environment("HOME"); home.is_absolute()) return home / ".local/share/ashfall";
    throw std::runtime_error("there is no home folder to save in; name one with --data-dir");
}

std::string language_of(const std::string& locale) {
    return locale.substr(0, locale.find_first_of("_.:@"));
}

/// As the system's own translations find it: the first locale variable that is set decides, and LANGUAGE may
/// put another language first, though not over the plain "C" locale.
std::string user_language() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.empty()) break;
    }
    const std::string code = language_of(locale);
    if (code.size() != 2) return "en";
    const std::string preferred = language_of(environment("LANGUAGE"));
    return preferred.size() == 2 ? preferred : code;
}

/// Parts of it end up in the names of shared levels, so it must not give the machine's own id away.
std::string device_id() {
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    const std::string identity = format("ashfall {} {}", machine, getuid());
    std::seed_seq mixer(identity.begin(), identity.end());
    std::array<std::uint32_t, 2> words{};
    mixer.generate(words.begin(), words.end());
    return format("{:08x}{:08x}", words[0], words[1]);
}

}  // namespace

DeviceFacts desktop_device_facts(const HostOptions& options) {
    return {.id = device_id(),
            .language = options.language.empty() ? user_language() : options.language,
            .developer = options.developer};
}

DesktopHost::DesktopHost(const HostOptions& options)
    : folder_(options.data_folder.empty() ? user_data_folder() : options.data_folder),
      facts_(desktop_device_facts(options)),
      window_(options.size) {}

void DesktopHost::run(Engine& engine) {
    auto last_frame = Timepiece::now();
    auto next_frame = last_frame;
    while (!engine.is_quit_requested()) {
        WindowEvents events = window_.poll();
        if (events.closed) break;
        // As on a phone, the game stands still in the background, after one frame to show its pause.
        const bool is_running = !engine.is_in_background() || !window_.is_in_background();
        engine.set_background(window_.is_in_background());
        for (InputEvent& event : events.input) input().report(std::move(event));

        const auto now = Timepiece::now();
        const Seconds passed = now - std::exchange(last_frame, now);
        if (is_running) engine.step(passed.count());
        if (!window_.is_minimised() && (is_running || events.exposed)) {
            engine.draw();
            window_.present();
        }

        // A late frame is not made up for: several motions are per frame.
        const auto period = std::chrono::duration_cast<Timepiece::duration>(Seconds(1.0 / frame_rate()));
        next_frame = std::max(next_frame + period, Timepiece::now());
        std::this_thread::sleep_until(next_frame);
    }
    engine.quit();
}

std::int64_t DesktopHost::local_seconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

std::uint64_t DesktopHost::random_seed() const {
    return std::random_device()();
}

void DesktopHost::open_url(const std::string& url) {
    // The opener would as gladly take an option or a program's path.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        return log_error("not a web or mail address: {}", url);
    }
    std::string opener = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return log_error("cannot start {} to open {}", opener, url);
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace ashfall
