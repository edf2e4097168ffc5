/*
 * Checks the saved game: values kept as text by SaveLoadData, the limits applied when they are
 * read, and the backup file that mirrors them. A value is written through one interface and often
 * read through another, such as the raw preferences, to show what is really stored. The backup
 * tests go a step further: they write the mirror to a file, clear the preferences and look at what
 * is restored. The doBackup flag has to be on before a write for that write to be mirrored.
 */
#include "core/save/save_store.h"

#include "core/save/backup.h"
#include "core/save/mirrored_preferences.h"
#include "core/save/save_errors.h"
#include "core/state/game_state.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using SaveStore = EngineTest;

TEST_F(SaveStore, KeepsValuesAsTextAcrossARestart) {
    SaveLoadData::saveInt("offset", -150);
    // Stored with three decimals, so what comes back is 12.346 and not the value saved.
    SaveLoadData::saveFloat(save_key::rank, 12.3456f);
    // Too large for a double to hold exactly, so a detour through floating point would lose the
    // final 1.
    SaveLoadData::SaveLong("ticks", 639'000'000'000'000'001);
    SaveLoadData::saveIntIncremental("kills", 5);
    SaveLoadData::saveInt("gone", 1);
    SaveLoadData::deleteKey("gone");
    restart();

    EXPECT_EQ(preferences().get_text("rank"), "12.346");
    EXPECT_EQ(SaveLoadData::loadInt("offset"), -150);
    EXPECT_FLOAT_EQ(SaveLoadData::loadFloat(save_key::rank), 12.346f);
    EXPECT_EQ(SaveLoadData::LoadLong("ticks"), 639'000'000'000'000'001);
    // On a key without a value the count starts at 1, whatever the 5 passed in.
    EXPECT_EQ(SaveLoadData::loadInt("kills"), 1);
    EXPECT_EQ(SaveLoadData::loadInt("gone", 7), 7);
}

TEST_F(SaveStore, NoCurrencyOrCountIsReadBelowZero) {
    for (const std::string_view key :
         {save_key::money, save_key::gold, save_key::radar_cells, save_key::headshots})
        SaveLoadData::saveInt(key, -40);
    SaveLoadData::saveInt(save_key::tutorial_status, -1);
    preferences().set_int(preference_key::hearts, -3);
    preferences().set_int("intversion", -3);

    for (const std::string_view key :
         {save_key::money, save_key::gold, save_key::radar_cells, save_key::headshots})
        EXPECT_EQ(SaveLoadData::loadInt(key), 0) << key;
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt(preference_key::hearts), 0);
    // The lower limit goes by key: this status and intversion keep their negative values, while
    // the currencies and counts above read as 0.
    EXPECT_EQ(SaveLoadData::loadInt(save_key::tutorial_status), -1);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("intversion"), -3);
}

TEST_F(SaveStore, ATextThatIsNoNumberLoadsAsZeroRatherThanTheDefault) {
    std::string reported;
    save_error_reported().connect(*create_object("listener"), [&](const SaveError& error) {
        // Each error replaces the one before, so the check further down sees the last failing
        // load, that of LoadLong. Another failing load in between would change it.
        reported = format("{} {} {}", error.key, error.stored_text, error.tag);
    });
    SaveLoadData::saveString("bad", "12x");
    SaveLoadData::saveString("comma", "12,346");

    // The default of 9 is for a missing key; a key whose text cannot be read gives 0.
    EXPECT_EQ(SaveLoadData::loadInt("bad", 9), 0);
    EXPECT_TRUE(was_logged("ERROR AL LEER VARIABLE INT: bad"));
    EXPECT_EQ(SaveLoadData::loadFloat("bad", 9), 0);
    EXPECT_EQ(SaveLoadData::LoadLong("bad", 9), 0);
    EXPECT_EQ(reported, "bad 12x _parseLong");
    // Here a comma is a decimal point, unlike in the mission files.
    EXPECT_FLOAT_EQ(SaveLoadData::loadFloat("comma"), 12.346f);
}

TEST_F(SaveStore, ARecordThatItsSerializerRejectsLoadsAsTheDefault) {
    struct Serializer : PlayerPrefsStringDataSerializer<int> {
        std::string Save(const int& value) const override { return std::to_string(value); }
        // value() throws for a text such as "three", and Load has to catch that and return the
        // default.
        int Load(std::string_view text) const override { return parse_int(text).value(); }
        void Load(std::string_view text, int& value) const override { value = Load(text); }
    };
    SaveLoadData::Save("record", 3, Serializer());
    EXPECT_EQ(SaveLoadData::Load("record", Serializer(), -1), 3);
    SaveLoadData::saveString("record", "three");
    EXPECT_EQ(SaveLoadData::Load("record", Serializer(), -1), -1);
}

TEST_F(SaveStore, TheBackupMirrorsWritesInOrderAndRestoresThem) {
    SaveLoadData::saveInt("unmirrored", 1);
    cinderwake().doBackup = true;
    SaveLoadData::saveInt(save_key::money, 5);
    EncryptedPlayerPrefs::SetInt(preference_key::hearts, 3);
    SaveLoadData::saveInt("deleted", 1);
    SaveLoadData::deleteKey("deleted");
    SaveLoadData::saveInt(save_key::money, 10);
    backup().Backup_save_to_file();
    // The entry unmirrored was saved before the flag was set, and the deleted one is gone. Money
    // was written twice but appears once, at its first place with its last value. The ending gives
    // the type: SaveLoadData stores strings, SetInt an int.
    EXPECT_EQ(read_file(data_path("backup.txt")), "money=10/string;actual_hearts=3/int;");

    preferences().clear();
    backup().Recovering_data();
    EXPECT_TRUE(preferences().entries().empty()) << "a mirror without gold is no whole save";

    // Holds gold, so it counts as whole. The url entry has a slash within its value and is
    // expected to be left out of the restore, while the others return with their own types.
    write_file(data_path("backup.txt"),
               "money=10/string;gold=2/string;volume=0.5/float;hearts=3/int;url=a/b/string;");
    backup().Backup_load_from_file();
    backup().Recovering_data();
    EXPECT_EQ(preferences().entries(),
              (Preferences::Entries{{"money", "10"}, {"gold", "2"}, {"volume", 0.5f}, {"hearts", 3}}));
}

TEST_F(SaveStore, AResetGameNeitherReplacesNorDeletesABetterBackup) {
    cinderwake().doBackup = true;
    SaveLoadData::saveFloat(save_key::rank, 8);
    backup().Backup_save_to_file();

    preferences().clear();
    // The game now has money but no rank. Neither saving nor deleting may touch the file that
    // holds rank 8.
    SaveLoadData::saveInt(save_key::money, 150);
    backup().Backup_save_to_file();
    backup().backup_deletefile();
    EXPECT_EQ(read_file(data_path("backup.txt")), "rank=8.000/string;");

    // In developer mode the same call does delete the file.
    cinderwake().MODE_DEVELOPER = true;
    backup().backup_deletefile();
    EXPECT_FALSE(file_exists(data_path("backup.txt")));
}

}  // namespace
}  // namespace ashfall
