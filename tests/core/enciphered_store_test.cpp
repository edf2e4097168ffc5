/*
 * Stores values through SaveSystem and reads them back, then looks at the lines of the file
 * itself. Keys and values are enciphered separately and joined by a separator, one pair to a line,
 * and the tests cover what deletion, a changed pass phrase and damaged lines do to that layout.
 */
#include "core/save/enciphered_store.h"

#include "platform/base/text.h"
#include "platform/storage/cipher.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ashfall {
namespace {

using testing::ElementsAre;

class EncipheredStore : public EngineTest {
protected:
    // The slot file is found relative to the current directory, which belongs to the whole
    // process. The destructor therefore moves back out of the test's folder.
    EncipheredStore() { std::filesystem::current_path(test_host.folder); }
    ~EncipheredStore() override { std::filesystem::current_path(source_folder()); }

    static std::vector<std::string> lines() { return split_lines(read_file("Data/slot.dat").value()); }
};

TEST_F(EncipheredStore, EveryKindReadsBackAsItWasStored) {
    SaveSystem::SetFloat("float", 2.5f, "slot");
    SaveSystem::SetBool("bool", true, "slot");
    // The text holds the separator and a line break, which do no harm because the value is
    // enciphered before it is joined to its key.
    SaveSystem::SetString("text", "đ;\nñ", "slot");
    SaveSystem::SetIntArray("7", {1, -2}, "slot");
    SaveSystem::SetBoolList("flags", {true, false}, "slot");
    // The trailing empty strings must survive, so the list comes back with three entries.
    SaveSystem::SetStringList("texts", {"a", "", ""}, "slot");
    SaveSystem::SetFloatArray("none", {}, "slot");
    SaveSystem::SetVector3("vector", {1, 2, 3}, "slot");
    SaveSystem::SetColor("colour", {0.1f, 0.2f, 0.3f, 0.4f}, "slot");
    SaveSystem::SetQuaternion("turn", from_euler({10, 20, 30}), "slot");

    EXPECT_EQ(SaveSystem::GetFloat("float", "slot"), 2.5f);
    EXPECT_TRUE(SaveSystem::GetBool("bool", "slot"));
    EXPECT_EQ(SaveSystem::GetString("text", "slot"), "đ;\nñ");
    EXPECT_THAT(SaveSystem::GetIntArray("7", "slot"), ElementsAre(1, -2));
    EXPECT_THAT(SaveSystem::GetBoolList("flags", "slot"), ElementsAre(true, false));
    EXPECT_THAT(SaveSystem::GetStringList("texts", "slot"), ElementsAre("a", "", ""));
    EXPECT_THAT(SaveSystem::GetFloatArray("none", "slot"), ElementsAre());
    EXPECT_EQ(SaveSystem::GetVector3("vector", "slot"), Vec3(1, 2, 3));
    EXPECT_EQ(SaveSystem::GetColor("colour", "slot"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(SaveSystem::GetQuaternion("turn", "slot"), from_euler({10, 20, 30}));
    // A vector stores three numbers and a colour needs four, so the result is opaque black.
    EXPECT_EQ(SaveSystem::GetColor("vector", "slot"), (Color{0, 0, 0, 1})) << "too few numbers";
}

TEST_F(EncipheredStore, ATransformKeepsItsWorldPositionAndLocalAnglesAndScale) {
    // The holder is moved by 10, so the source's world position is 11, 2, 3. The copy has no
    // parent and must end up there, not at the local 1, 2, 3.
    load("object holder at=10,0,0\n  object source at=1,2,3 turn=10,20,30 scale=2\nobject copy");
    SaveSystem::SetTransform("pose", *find_object("source"), "slot");
    Object& copy = *find_object("copy");
    SaveSystem::GetTransform("pose", copy, "slot");
    EXPECT_THAT(copy.position(), is_near({11, 2, 3}));
    EXPECT_THAT(copy.local_euler(), is_near({10, 20, 30}));
    EXPECT_EQ(copy.local_scale(), Vec3(2));
}

TEST_F(EncipheredStore, AKeyHasOneLineAndLeavesAnEmptyOneBehind) {
    // An empty file adds no blank line of its own, and the second SetInt replaces the first one's
    // line.
    write_file("Data/slot.dat", "");
    SaveSystem::SetInt("level", 5, "slot");
    SaveSystem::SetInt("level", 7, "slot");
    const std::string line = SaveSystem::Encrypt("level") + "đ" + SaveSystem::Encrypt("7");
    EXPECT_THAT(lines(), ElementsAre(line));

    // Deleting blanks the line but keeps it, and the next new key goes after it.
    SaveSystem::DeleteKey("level", "slot");
    EXPECT_FALSE(SaveSystem::HasKey("level", "slot"));
    SaveSystem::SetInt("level", 7, "slot");
    EXPECT_THAT(lines(), ElementsAre("", line));

    // Keys are looked up in enciphered form, so under another pass phrase the stored one no longer
    // matches.
    write_file(data_path("settings"), "cipher_pass_phrase another");
    EXPECT_FALSE(SaveSystem::HasKey("level", "slot"));
}

TEST_F(EncipheredStore, AMissingFileGivesDefaultsAndDamageThrows) {
    EXPECT_EQ(SaveSystem::GetInt("level", "slot"), 0);
    EXPECT_TRUE(was_logged("The save file is empty."));
    SaveSystem::Delete("slot");
    EXPECT_TRUE(was_logged("The file you are trying to delete doesn't exist."));

    // The two kinds of damage differ: "high" deciphers well but is not a number, while "!!!"
    // cannot be deciphered at all.
    SaveSystem::SetString("level", "high", "slot");
    EXPECT_THROW(SaveSystem::GetInt("level", "slot"), DataError);
    write_file("Data/slot.dat", SaveSystem::Encrypt("level") + "đ!!!");
    EXPECT_THROW(SaveSystem::GetInt("level", "slot"), CipherError);
}

}  // namespace
}  // namespace ashfall
