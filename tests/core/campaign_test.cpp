/*
 * Covers the mission catalogue, the progress that a win saves, and the switch to the extreme
 * modes, using small mission files that the tests write themselves. win() takes a mission through
 * the whole path: save the file, scan its region, load it, unlock what follows. The tests then
 * read the outcome from the saved keys and the shared record. Saved keys last from one loop pass
 * to the next, so each pass first sets the ones it depends on.
 */
#include "core/missions/mission_record.h"
#include "core/sample_mission.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;

/// Plays from the mission folder, where only the test's own missions are: region 1 starts with one of each
/// type, and region 2 has two of each.
class Campaign : public EngineTest {
protected:
    Campaign() {
        // Must be off for missions to come from the folder that SampleMission::save() writes to.
        cinderwake().MODE_LEVEL_LOADFROMRESOURCES = false;
        for (const int type : official_mission_types) {
            SampleMission{.region = 1, .type = type, .number = 1}.save();
            SampleMission{.region = 2, .type = type, .number = 1}.save();
            SampleMission{.region = 2, .type = type, .number = 2}.save();
        }
    }

    // Saving replaces any sample with the same region, type and number. The scan comes before the
    // load so that unlocking finds the region's mission list and its saved progress in the record.
    static void win(const SampleMission& mission) {
        mission.save();
        load_mission().busca_misiones_existentes(mission.region);
        ASSERT_TRUE(load_mission().carga_mision("", mission.region, mission.type, mission.number));
        load_mission().unlock_next_mission();
    }

    // The default of -1 tells a missing key from a stored 0, which some tests expect.
    static int saved(std::string_view key) { return SaveLoadData::loadInt(key, -1); }
};

// Number 60 is listed and 61 is not. Region 3 has only a mission 2, so without a first mission it
// does not count as available.
TEST_F(Campaign, TheCatalogueIsWhicheverFilesExist) {
    SampleMission{.region = 2, .number = 60}.save();
    SampleMission{.region = 2, .number = 61}.save();
    SampleMission{.region = 3, .number = 2}.save();
    load_mission().check_available_regions();
    EXPECT_THAT(load_mission().available_regions, ElementsAre(1, 2));

    load_mission().busca_misiones_existentes(2);
    // This scan finds no first mission, so the record still describes region 2 afterwards.
    load_mission().busca_misiones_existentes(3);
    EXPECT_EQ(load_mission().mission_map, 2);
    EXPECT_THAT(load_mission().ids_type_mission_1, ElementsAre(1, 2, 60));
    EXPECT_EQ(load_mission().last_mission_1_unblocked, 1);
    EXPECT_EQ(load_mission().last_mission_2_unblocked, 0);
}

TEST_F(Campaign, ABadLineInASuperzombieDayCostsNeitherItsSuperzombieNorTheProgress) {
    // Body 2 is ordinary and 25 comes after 24, so 24 is the one superzombie expected for the day.
    const SampleMission day{.type = MissionType::superzombie,
                            .persons = {{.body = 2}, {.body = 24}, {.body = 25}}};
    write_file(data_path(day.file_name()),
               replace_all(day.text(), "posplayerid;0\n", "posplayerid;0\n\nshort;1\n"));
    // Saved beforehand so that progress lost over the bad line would show as a different value.
    SaveLoadData::saveInt("last_zombie_day_unblocked_1", 1);

    load_mission().busca_misiones_existentes(1);
    EXPECT_THAT(load_mission().special_zombies_ID, ElementsAre(24));
    EXPECT_EQ(load_mission().last_mission_2_unblocked, 1);
    EXPECT_TRUE(was_logged("mission_1_2_1: line 4"));
}

TEST_F(Campaign, AWinGoesOnFromTheLastUnlockedMission) {
    struct Case {
        int type;
        const char* key;
        int before, after;
        bool extreme = false;
    };
    // Region 2 has missions 1 and 2, so a win at 2 is a win at the last. The campaign then goes to
    // 99, or back to 1 in extreme mode or when it already stood at 99. Superzombie days reach 99
    // even in extreme mode, while specials and dailies go round to 1.
    const std::vector<Case> cases{
        {1, "last_diary_day_unblocked_2", 1, 2},         {1, "last_diary_day_unblocked_2", 2, 99},
        {1, "last_diary_day_unblocked_2", 2, 1, true},   {1, "last_diary_day_unblocked_2", 99, 1},
        {2, "last_zombie_day_unblocked_2", 2, 99, true}, {3, "last_special_day_unblocked_2", 1, 2},
        {3, "last_special_day_unblocked_2", 2, 1},       {4, "last_daily_day_unblocked_2", 2, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(format("{} from {}", row.key, row.before));
        cinderwake().MODE_EXTREME = row.extreme;
        SaveLoadData::saveInt(row.key, row.before);
        win({.region = 2, .type = row.type});
        // The values are checked after a restart and a fresh scan, so they must have been saved
        // and not just held in the record.
        restart();

        load_mission().busca_misiones_existentes(2);
        EXPECT_EQ(load_mission().last_unlocked_of_type(row.type), row.after);
        EXPECT_EQ(load_mission().last_type_mission_selected, row.type);
        EXPECT_EQ(saved("last_mission_number_unblocked"), row.after);
        EXPECT_EQ(saved("last_type_mission_unblocked"), row.type);
    }
    EXPECT_EQ(preferences().get_int("vueltas2"), 1);
    EXPECT_FALSE(SaveLoadData::exist("new_type_unblocked"));
}

TEST_F(Campaign, AnUnlockCodeOpensItsTypeAtTheFirstMission) {
    for (const int type : {MissionType::superzombie, MissionType::special, MissionType::daily}) {
        // Starts at 2 so that the 1 expected below proves a reset and not a value left alone.
        SaveLoadData::saveInt(save_key::last_unlocked_mission(2, type), 2);
        win({.region = 2, .unlocks = type});
        EXPECT_EQ(saved(save_key::last_unlocked_mission(2, type)), 1);
        EXPECT_EQ(saved("new_type_unblocked"), type);
        EXPECT_EQ(saved("last_type_mission_unblocked"), 1);
    }
    // The last pass opened the daily missions, which also notes the host's local time.
    EXPECT_EQ(saved("couldplay_daily_2"), 1);
    EXPECT_EQ(saved("last_daily_2"), test_host.local_seconds());
}

TEST_F(Campaign, TheExtremeModeStartsEveryRegionOver) {
    for (const bool second : {false, true}) {
        SaveLoadData::saveInt("last_diary_day_unblocked_3", 99);
        SaveLoadData::saveInt("tutorial_status", 4);
        // Code 99 opens the first extreme mode and 999 the second, which leaves the first one's
        // flags on as well.
        win({.region = 2, .unlocks = second ? 999 : 99});

        EXPECT_TRUE(cinderwake().MODE_EXTREME && cinderwake().show_MODE_EXTREME);
        EXPECT_EQ(cinderwake().MODE_EXTREMEv2, second);
        EXPECT_EQ(saved("mode_extreme"), second ? 2 : 1);
        EXPECT_EQ(saved("new_type_unblocked"), 0);
        EXPECT_FALSE(SaveLoadData::exist("tutorial_status"));
        // The reset reaches all five regions, including those without mission files here; region 3
        // stood at 99.
        for (int region = 1; region <= 5; ++region) {
            EXPECT_EQ(saved(format("last_diary_day_unblocked_{}", region)), 1);
            EXPECT_EQ(saved(format("last_daily_day_unblocked_{}", region)), 1);
        }
    }
    load_mission().activar_mapa4_updates();
    EXPECT_EQ(saved("region_unlocked_4"), 1);
}

TEST_F(Campaign, ASpecialMissionsKindFollowsFromItsGoal) {
    struct Case {
        int zombies, helicopter, kind;
    };
    // Without a helicopter, 1 zombie gives kind 3, 2 give 0 and 3 give 2. The same 3 zombies with
    // a helicopter give 1.
    for (const Case row : {Case{2, 0, 0}, Case{1, 0, 3}, Case{3, 0, 2}, Case{3, 1, 1}}) {
        // The kind is read from the asset text, although missions are loaded from the folder in
        // these tests.
        write_asset("text/scenes/9/3/mission_9_3_1.txt",
                    SampleMission{.zombies = row.zombies, .helicopter = row.helicopter}.text());
        EXPECT_EQ(load_mission().tipo3_mision_secundaria(9, 3, 1), row.kind);
    }
    // Mission 2 has no file, and the answer is 0, the same as for a real kind 0.
    EXPECT_EQ(load_mission().tipo3_mision_secundaria(9, 3, 2), 0);
}

}  // namespace
}  // namespace ashfall
