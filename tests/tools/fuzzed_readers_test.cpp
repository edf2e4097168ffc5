/*
 * Tries the readers behind the fuzzers on real input, so that a fuzzer is known to get past its
 * reader's first checks. The table pairs a file from the source tree with a short malformed text
 * for each reader. The names in the table are then held against the fuzzers found on disk and the
 * size of the registry.
 */
#include "fuzz/readers.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace ashfall {

// GoogleTest finds this by argument-dependent lookup, which would not look inside the unnamed
// namespace below.
void PrintTo(Reading reading, std::ostream* out) {
    *out << (reading == Reading::taken ? "taken" : "refused");
}

namespace {

using FuzzedReaders = EngineTest;

std::string source_text(const std::string& path) {
    return read_file((source_folder() / path).string()).value();
}

// A fuzzer whose reader never sees its input finds nothing however long it runs.
TEST_F(FuzzedReaders, EachTakesAGoodInputAndTurnsABadOneDown) {
    struct Case {
        std::string_view reader;
        std::string good;
        std::string bad;
    };
    const std::vector<Case> cases{
        {"configuration", source_text("assets/text/ServerDataSave.txt"), "{\"versionfichero\": \"one\""},
        {"level_file", source_text("assets/text/example_levels/ztemplate1.txt"), "file;short"},
        {"mission_file", source_text("assets/text/scenes/1/1/mission_1_1_1.txt"), "id;1;type"},
        {"news", source_text("assets/text/news/en/news_local.txt"), "{\"news\": ["},
        {"offers", source_text("assets/text/OneTimeOffers.txt"), "OFFER;x"},
        {"preferences_file", source_text("fuzz/seeds/preferences.json"), "{\"money\": \"1\""},
        {"weapon_table", source_text("assets/text/armamento.txt"), "0;x"}};

    std::vector<std::string> fuzzers;
    for (const std::string& file : list_files((source_folder() / "fuzz").string(), ".cpp")) {
        // These two hold no fuzzer of their own. The others give their names without the
        // extension: "news.cpp" becomes "news".
        if (file != "harness.cpp" && file != "readers.cpp")
            fuzzers.push_back(file.substr(0, file.size() - 4));
    }
    std::vector<std::string> covered;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reader);
        covered.emplace_back(row.reader);
        const FuzzedReader& reader = fuzzed_reader(row.reader);
        EXPECT_EQ(reader.read(row.good), Reading::taken);
        EXPECT_EQ(reader.read(row.bad), Reading::refused);
    }
    // Order counts here, so a new case must go where its file falls in the listing.
    EXPECT_EQ(covered, fuzzers);
    EXPECT_EQ(fuzzed_readers().size(), cases.size());
}

}  // namespace
}  // namespace ashfall
