/*
 * Checks the storage helpers through their public calls: files under the data folder, settings
 * layered from two sources, the cipher and the JSON reader. The file and settings tests use the
 * engine fixture, which supplies data_path and write_asset, while the cipher and JSON tests need
 * no engine.
 */
#include "platform/storage/files.h"

#include "platform/storage/cipher.h"
#include "platform/storage/json.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using Storage = EngineTest;

TEST_F(Storage, FilesAreWrittenListedAndRemoved) {
    write_file(data_path("levels/b.txt"), "old");
    write_file(data_path("levels/b.txt"), "new");
    append_file(data_path("levels/a.txt"), "one");
    append_file(data_path("levels/a.txt"), "two");
    write_file(data_path("levels/c.png"), "");
    // A folder whose name ends in .txt must stay out of the listing below. Writing b.txt before
    // a.txt shows that the result is sorted by name, not by creation.
    create_folder(data_path("levels/folder.txt"));

    EXPECT_THAT(list_files(data_path("levels"), ".txt"), testing::ElementsAre("a.txt", "b.txt"));
    EXPECT_EQ(read_file(data_path("levels/a.txt")), "onetwo");
    EXPECT_EQ(read_file(data_path("levels/b.txt")), "new");
    // A regular file cannot serve as a parent folder, so this fails with an error instead of
    // replacing b.txt.
    EXPECT_THROW(write_file(data_path("levels/b.txt/below"), ""), FileError);

    remove_file(data_path("levels/b.txt"));
    EXPECT_EQ(read_file(data_path("levels/b.txt")), std::nullopt);
    EXPECT_THAT(list_files(data_path("nowhere")), testing::IsEmpty());
}

TEST_F(Storage, TheDataFolderOverridesSettingsUnlessItsFileIsMalformed) {
    write_asset("settings", "page \"https://built.example/?a=1\"\nmail \"help@built.example\"");
    write_file(data_path("settings"), "mail \"me@mine.example\"");
    EXPECT_EQ(setting("page"), "https://built.example/?a=1");
    EXPECT_EQ(setting("mail"), "me@mine.example");
    EXPECT_THROW(setting("unknown"), DataError);

    // The changed answer below also shows that an earlier lookup of the same key does not fix its
    // value.
    write_file(data_path("settings"), "mail \"unclosed");
    EXPECT_EQ(setting("mail"), "help@built.example");
}

TEST(Cipher, MatchesAKnownAnswerAndRejectsDamagedTexts) {
    const Cipher cipher("phrase7", "saltsalt", "0123456789abcdef");
    EXPECT_EQ(cipher.encipher("the quick brown fox!"), "OBhWtOBZosBG2QN0V8nm1OCuqbmAPDC08+PPeCZeFBM=");
    // The lengths cover no input, one byte, exactly 16 bytes and a longer text with multi-byte
    // characters.
    for (const char* text : {"", "a", "exactly 16 bytes", "ñandú, over three blocks of the cipher's input"}) {
        EXPECT_EQ(cipher.decipher(cipher.encipher(text)), text);
    }
    for (const char* damaged : {"not base64!", "AAAA", "="})
        EXPECT_THROW(cipher.decipher(damaged), CipherError);
}

TEST(Json, ReadsValuesByKindAndTreatsMissingMembersAsNull) {
    const Json document = *Json::parse(R"({"count": -2.9, "news": [{"title": "¡Hola!"}], "big": 1e30})");
    EXPECT_EQ(document["count"].integer(), -2);
    EXPECT_EQ(document["news"].items().at(0)["title"].text(), "¡Hola!");
    // A missing member reads as null, which can be indexed further, and the fallback replaces null
    // alone: the array in the next check throws although a fallback is given.
    EXPECT_EQ(document["absent"]["deeper"].integer_or(4), 4);
    EXPECT_THROW(document["news"].integer_or(4), JsonError);
    EXPECT_THROW(document["big"].integer(), JsonError);
    EXPECT_EQ(Json::parse(document.to_text())->to_text(), document.to_text());
    EXPECT_FALSE(Json::parse("{"));
}

}  // namespace
}  // namespace ashfall
