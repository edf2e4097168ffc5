/*
 * Runs the built programs as separate processes and judges them by exit status and printed text.
 * The helper passes a command line and a script through the shell, and gathers both output streams
 * into one string. The tests cover the game's refusals to start, the complaints of the script
 * driver, and the hold that the seed has over a run.
 */
#include <array>
#include <cstdio>

#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/host/scratch_folder.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::HasSubstr;

struct Outcome {
    bool succeeded = false;
    std::string output;
};

std::filesystem::path built_programs() {
    return share_folder() / "../../bin";
}

/// Runs one of the programs in `folder` with no display, and feeds it `input`.
Outcome run_program(std::string_view name_and_flags, std::string_view input = {},
                    const std::filesystem::path& folder = built_programs()) {
    // The quotes round the first END keep the shell from expanding anything in the script, so "$"
    // and backquotes arrive as written. The script must not contain a line that is just END, which
    // would cut it short. The flags stand unquoted, so the shell splits them into separate
    // arguments, and a flag that holds a path has to bring its own quotes.
    const std::string command =
        format("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR '{}'/{} 2>&1 <<'END'\n{}\nEND",
               folder.string(), name_and_flags, input);
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome;
    // Each pass takes at most 255 characters, so a longer line arrives in pieces and is joined
    // again here.
    for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), pipe);)
        outcome.output += line.data();
    // The status is zero only for a normal exit with code 0; a crash counts as failure too.
    outcome.succeeded = pclose(pipe) == 0;
    return outcome;
}

TEST(Programs, TheGameSaysInOneLineWhyItCannotRun) {
    for (const auto& [flags, reason] :
         {std::pair{"", "no display"}, {"--size 12", "--size"}, {"--cheat", "--cheat"}}) {
        const Outcome outcome = run_program(format("ashfall {}", flags));
        EXPECT_FALSE(outcome.succeeded);
        // One matcher in ElementsAre demands exactly one line, so extra chatter fails as surely as
        // a wrong reason.
        EXPECT_THAT(split_lines(outcome.output), testing::ElementsAre(HasSubstr(reason)));
    }

    // The program is copied alone into a fresh folder, where it has no data beside it.
    const ScratchFolder installation;
    std::filesystem::create_directories(installation.path() / "bin");
    std::filesystem::copy_file(built_programs() / "ashfall", installation.path() / "bin/ashfall");
    const Outcome bare = run_program("ashfall", {}, installation.path() / "bin");
    EXPECT_FALSE(bare.succeeded);
    EXPECT_THAT(split_lines(bare.output), testing::ElementsAre(HasSubstr("assets are missing")));
}

TEST(Programs, AFailedCommandOfTheDriverNamesItsLine) {
    struct Case {
        std::string script;
        std::string complaint;
    };
    // Blank lines and remarks count towards the line number: in the second script the tap comes
    // after "start", an empty line and a remark, hence stdin:4.
    for (const Case& row :
         {Case{"tap switch", "stdin:1: tap switch: the game has not started"},
          Case{"start\n\n# Hidden.\ntap switch/on", "stdin:4: tap switch/on: switch/on is not shown"},
          Case{"start\ntap row9", "is not on the screen"},
          Case{"set gold 4\nstart\nrestart\nexpect gold 5", "stdin:4: expect gold 5: gold is 4"},
          Case{"start\nuntil scene main within 1", "not within 1 s; the scene is toolkit"},
          Case{"start\nexpect text \"Switch\"", "the screen says"},
          Case{"start\nwait 1 2", "one word too many"}, Case{"jump", "no such command"}}) {
        const Outcome outcome = run_program("drive --fixtures --scene toolkit -", row.script);
        EXPECT_FALSE(outcome.succeeded) << row.script;
        EXPECT_THAT(outcome.output, HasSubstr(row.complaint));
    }
}

using Driver = EngineTest;

TEST_F(Driver, AFaultInTheLogFailsTheScriptAndTheSeedDecidesTheRun) {
    write_asset("scenes/dice.scene",
                "repeat 4\n  object tip$i\n    Text\n    tips tips_obj=. consejo=.\n"
                "object screen\n  Canvas\n  Button size=20 target=. click=nothing\n");
    const auto drive = [&](int seed, std::string_view script) {
        return run_program(
            format("drive --assets '{}' --scene dice --seed {} -", asset_folders().front().string(), seed),
            script);
    };
    const std::string script = "start\nprint tip0\nprint tip1\nprint tip2\nprint tip3";
    // Each call starts a new process, so equal output for seed 7 shows that nothing but the seed
    // carries over. Four objects draw tips, which makes it less likely that seeds 7 and 8 agree by
    // chance.
    EXPECT_TRUE(drive(7, script).succeeded);
    EXPECT_EQ(drive(7, script).output, drive(7, script).output);
    EXPECT_NE(drive(7, script).output, drive(8, script).output);

    const Outcome faulty = drive(7, "start\ntap screen");
    EXPECT_FALSE(faulty.succeeded);
    EXPECT_THAT(faulty.output, HasSubstr("stdin:2: tap screen: the game logged a fault"));
}

}  // namespace
}  // namespace ashfall
