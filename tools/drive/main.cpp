/*
 * Reads a script, joins its flags with the command line and plays it in a chain of child
 * processes. A child runs lines until a restart, a kill or the end, and leaves its place, clock
 * and ad behaviour in a shared `Progress`. The parent waits for it and forks again while
 * `launches_again` is set; a failed exit status ends the chain. When checks are asked for, a whole
 * new chain runs for each chosen language and size.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <CLI/CLI.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/commands.h"
#include "platform/base/text.h"
#include "platform/host/host_options.h"
#include "platform/host/process.h"
#include "platform/host/scratch_folder.h"
#include "platform/sdk/ad_service.h"
#include "platform/storage/preference_keeper.h"

// The game's state is static, so every launch gets a process of its own. This one only hands out
// the script, and never touches the game.

namespace ashfall {
namespace {

/// What one launch leaves for the next, in memory that they share.
struct Progress {
    // Counts from 0 and is set before the line runs, so that the parent can name the line after a
    // crash.
    std::size_t line = 0;
    double clock = ScriptedHost().clock;
    AdService::Behaviour ads = AdService::Behaviour::complete;
    bool launches_again = false;
};

/// Plays from `progress.line` to the next restart or kill, or to the end.
void play(const Script& script, const DriverOptions& options, Progress& progress) {
    Session session(options, progress.clock);
    ad_service().behaviour = progress.ads;
    if (std::exchange(progress.launches_again, false)) session.launch();
    // `is_launched()` adds 0 or 1: a relaunched session starts after the line that ended the last
    // process, which would otherwise end this one too, again and again. A restart on the last line
    // still launches the game once more, with no lines left to play.
    for (std::size_t line = progress.line + session.is_launched(); line < script.lines.size(); ++line) {
        progress.line = line;
        Words words(script.lines[line]);
        if (!words.is_empty() && !words.skip("flags")) {
            session.line = line + 1;
            run_command(session, words);
            if (session.is_launched()) session.checks.after_line(session.line);
        }
        if (session.ending != Session::Ending::none) break;
    }
    // Stored before the checks report and the process ends, because the rest of this process's
    // memory is lost to the next launch.
    progress.clock = session.host.clock;
    progress.ads = ad_service().behaviour;
    progress.launches_again = session.ending != Session::Ending::none;
    session.checks.report();
    if (session.ending == Session::Ending::kill) {
        // A save under way would otherwise make it or not by chance, and the run would not repeat.
        engine().system<PreferenceKeeper>().finish_saving();
        // `_Exit` runs no destructors or exit handlers and need not flush stdout, so the output is
        // written out first.
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }
    engine().quit();
    session.check_log();
}

void report(const Script& script, const Progress& progress, std::string_view problem) {
    const std::string_view line =
        progress.line < script.lines.size() ? trim(script.lines[progress.line]) : "";
    std::fflush(stdout);
    fmt::print(stderr, "{}:{}: {}: {}\n", script.name, progress.line + 1, line, problem);
}

// The child leaves through an exit and never returns into the parent's loop, so the
// `ScratchFolder` in `play_all` is not destroyed there. It reports its own exceptions; a crash by
// signal is left for the parent to report.
bool play_in_new_process(const Script& script, const DriverOptions& options, Progress& progress) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            play(script, options, progress);
        } catch (const std::exception& error) {
            report(script, progress, error.what());
            std::exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot start a process");
    if (WIFSIGNALED(status))
        report(script, progress, format("the game crashed ({})", strsignal(WTERMSIG(status))));
    return status == 0;
}

bool play_all(const Script& script, DriverOptions options) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("out of memory");
    Progress& progress = *new (shared) Progress;

    const ScratchFolder scratch;
    // One folder serves the whole chain, so a launch finds what the one before it saved. `options`
    // is a copy, so the path does not carry over to the next call.
    if (options.host.data_folder.empty()) options.host.data_folder = scratch.path();
    bool passed = true;
    do {
        passed = play_in_new_process(script, options, progress);
    } while (passed && progress.launches_again);
    return passed;
}

/// Plays the script once in each language and at each size that the checks cover, and says which
/// turn a problem belongs to. `--language` and `--size` pick one of each.
bool play_for_the_checks(const Script& script, DriverOptions options, const CLI::App& command_line) {
    if (options.unchecked) {
        fmt::print("{}: the screen checks pass it by\n", script.name);
        return true;
    }
    std::vector<std::string> languages = options.check_languages;
    if (command_line.count("--language") > 0)
        std::erase_if(languages, [&](const auto& one) { return one != options.host.language; });
    std::vector<std::string> sizes = options.check_sizes;
    if (command_line.count("--size") > 0) {
        std::erase_if(sizes, [&](const auto& one) { return parse_screen_size(one) != options.host.size; });
    }
    if (languages.empty() || sizes.empty())
        fmt::print("{}: the screen checks pass it by here\n", script.name);
    bool passed = true;
    for (const std::string& language : languages) {
        for (const std::string& size : sizes) {
            fmt::print("{} in {} at {}\n", script.name, language, size);
            // Text still in the buffer would be copied by the fork and could be printed by both
            // processes.
            std::fflush(stdout);
            options.host.language = language;
            options.host.size = parse_screen_size(size);
            // `play_all` stands before `passed`, so the remaining turns are played even after one
            // has failed.
            passed = play_all(script, options) && passed;
        }
    }
    return passed;
}

int drive(int argc, char** argv) {
    DriverOptions options;
    std::string file;
    CLI::App command_line("Plays Ashfall from a script, with no window and as fast as it can.", "drive");
    options.add_flags_to(command_line);
    command_line.add_option("script", file, "The script, or - for standard input");
    command_line.footer(describe_commands());
    CLI11_PARSE(command_line, argc, argv);
    if (file.empty()) throw std::runtime_error("name a script, or - for standard input");

    const Script script = Script::read(file);
    for (const std::string& line : script.lines) {
        constexpr std::string_view flags = "flags ";
        // For "flags --language de # note", " #" is found at 19, and 19 - 6 leaves the 13
        // characters "--language de". Without a comment the rest of the line is taken.
        if (line.starts_with(flags))
            command_line.parse(line.substr(flags.size(), line.find(" #") - flags.size()));
    }
    // Parsed again so that the command line wins over the script's flags. A new parse clears the
    // counts of the last one, so `count` in `play_for_the_checks` sees only options given here,
    // while values set by the flags stay.
    command_line.parse(argc, argv);

    prepare_process(false);
    const bool passed = options.checks.empty() ? play_all(script, options)
                                               : play_for_the_checks(script, options, command_line);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ashfall

int main(int argc, char** argv) try {
    return ashfall::drive(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}\n", error.what());
    return EXIT_FAILURE;
}
