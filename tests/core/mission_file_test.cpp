/*
 * Checks the mission files from both ends: the writer behind save_missions() and the loader behind
 * load_mission(). Most tests build a text with SampleMission, pass it through read(), which stores
 * it as mission 1_1_1 and loads it, and then look at the fields of the shared mission record.
 * Others cover damaged files, the game modes that alter values while loading, the copying of
 * built-in missions and the statistics export. Mode flags and preferences are set before the load,
 * because they act during it.
 */
#include "core/missions/mission_record.h"
#include "core/sample_mission.h"
#include "core/state/game_state.h"
#include "core/text/text_asset.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;

// The file is always stored as region 1, type 1, number 1, whatever the text inside says, so a
// test can vary the region in the text without changing the path.
class MissionFile : public EngineTest {
protected:
    bool read(const std::string& text) {
        // Without this, an error logged by an earlier load in the same test would still be found
        // by was_logged.
        log.clear();
        write_asset("text/scenes/1/1/mission_1_1_1.txt", text);
        // With an empty file name the loader finds the file by its three numbers.
        return load_mission().carga_mision("", 1, 1, 1);
    }
};

TEST_F(MissionFile, WhatTheWriterSavesReadsBackEqual) {
    const MissionPerson first{1, 2, {3, 4, 5}, 6.5f, 7, 8, 9, 25, 0.1f, 12.5f, 13.5f, {14.5f, 15.5f, 16.5f}};
    // Names two fields and leaves the rest at their defaults, which the writer must still put out
    // as zeros for the line to keep its full set of values.
    const MissionPerson second{.start = 9, .body = 23};
    save_missions().add_line_1(2, 4, 14, 300, 120.5f, 70, 12.25f, 8, 1.5f, 10, 1);
    save_missions().add_line_2(3, 2, 4, 5, "room2", "rain", 1, 40, 6);
    save_missions().add_line_3_arma(-1.5f, 10, 115.1f, 0.5f, 4, 7, 1, 2, 3, 4);
    save_missions().add_line_zombie(first);
    save_missions().add_line_zombie(second);
    save_missions().save_mission("scenes/2/4/mine.txt");

    EXPECT_EQ(
        read_file(data_path("scenes/2/4/mine.txt")),
        "id;2;type;4;14;mission_2_4_14_description;reward;300;rec_power;120.5;rec_stability;70;rec_zoom;12."
        "25;"
        "rec_capacity;8;rec_infrared;1.5;rank;10;rec_obligatorio;1\n"
        "zombies_objetive;3;humans_permitted;2;unlock_nexttype;4;unlocknxtmap;5;scenename;room2;weather;rain;"
        "helicopter;1;helicopterTime;40;car;6\n"
        "posOffset;-1.5;rotation;10;115.1;0.5;posplayerid;4;"
        "armacedida;7;powerstatus;1;capacitystatus;2;stabilistatus;3;zoomstatus;4\n"
        "initialpositionid;1;objetiveposition;2;intermedio_points;3;4;5;initial_rotation;6.5;typehuman;7;"
        "isobjetive;8;initial_animation;9;body;25;initial_speed;0.1;startUp;12.5;starttowalk;13.5;"
        "waittimes;14.5;15.5;16.5\n"
        "initialpositionid;9;objetiveposition;0;intermedio_points;0;0;0;initial_rotation;0;typehuman;0;"
        "isobjetive;0;initial_animation;0;body;23;initial_speed;0;startUp;0;starttowalk;0;waittimes;0;0;0");

    // Loads by file name. The 0 is no mission number from the file: the 14 written there comes
    // back as mission_daytext, and number_mission is expected to be 1.
    ASSERT_TRUE(load_mission().carga_mision("mine.txt", 2, 4, 0));
    EXPECT_THAT(
        (std::vector{load_mission().mission_map, load_mission().mission_type, load_mission().number_mission,
                     load_mission().mission_reward, load_mission().mission_recomended_capacity,
                     load_mission().mission_recomended_obligatorio}),
        ElementsAre(2, 4, 1, 300, 8, 1));
    // The rank does not come back as written: the file says 10 and aumento_rank is expected to be
    // 7.
    EXPECT_THAT(
        (std::vector{load_mission().mission_recomended_power, load_mission().mission_recomended_stability,
                     load_mission().mission_recomended_zoom, load_mission().mission_recomended_infrared,
                     load_mission().aumento_rank, load_mission().initialposXoffset}),
        ElementsAre(120.5f, 70, 12.25f, 1.5f, 7, -1.5f));
    EXPECT_THAT((std::vector{load_mission().mission_daytext, load_mission().mission_description,
                             load_mission().scenename, load_mission().weather}),
                ElementsAre("14", "mission_2_4_14_description", "room2", "rain"));
    EXPECT_THAT(
        (std::vector{load_mission().mission_zombies_objetive, load_mission().human_died_permitted,
                     load_mission().unblock_next_type, load_mission().unblock_next_map,
                     load_mission().helicopter, load_mission().helicopterTime, load_mission().CarPathId}),
        ElementsAre(3, 2, 4, 5, 1, 40, 6));
    EXPECT_THAT((std::vector{load_mission().SpawnPlayerID, load_mission().temporal_arma_cedida_id,
                             load_mission().temporal_level_power_arma_cedida,
                             load_mission().temporal_level_capacity_arma_cedida,
                             load_mission().temporal_level_stability_arma_cedida,
                             load_mission().temporal_level_zoom_arma_cedida}),
                ElementsAre(4, 7, 1, 2, 3, 4));
    EXPECT_EQ(load_mission().initialrotation, Vec3(10, 115.1f, 0.5f));
    EXPECT_TRUE(load_mission().armamento_especifico);
    EXPECT_EQ(load_mission().person(0), first);
    EXPECT_EQ(load_mission().person(1), second);
    // 23 is the body of the second person, which the loader notes as the super zombie's.
    EXPECT_EQ(load_mission().mission_id_superzombie, 23);

    // Nothing of it lingers in the next mission.
    ASSERT_TRUE(load_mission().carga_mision("", 0, 0, 0));
    // Three entries, not five: the two persons of the mission before must be gone from the lists,
    // and its weapon, car path and super zombie reset to 0.
    EXPECT_THAT(load_mission().person_initial_position, ElementsAre(106, 219, 26));
    EXPECT_THAT((std::vector{load_mission().CarPathId, load_mission().temporal_arma_cedida_id,
                             load_mission().mission_id_superzombie}),
                testing::Each(0));
    EXPECT_FALSE(load_mission().armamento_especifico);
}

TEST_F(MissionFile, OptionalValuesMayBeLeftOutButNotHalfGiven) {
    const std::string text = SampleMission().text();
    // A label at the end without its value makes the load fail. A value that is no number, such as
    // soon, does not, and leaving the whole group out is allowed.
    const std::vector<std::pair<std::string, bool>> endings{
        {"", true},
        {";helicopter", false},
        {";helicopter;2", true},
        {";helicopter;2;helicopterTime", false},
        {";helicopter;2;helicopterTime;soon", true},
        {";helicopter;2;helicopterTime;5;car", false},
    };
    for (const auto& [ending, loads] : endings) {
        EXPECT_EQ(read(replace_all(text, ";helicopter;0;helicopterTime;0", ending)), loads) << ending;
        // A load either succeeds or logs this error, so the two flags must differ.
        EXPECT_NE(was_logged("error al cargar la mission"), loads) << ending;
    }
}

TEST_F(MissionFile, ToleratesOtherEditorsAndReadsACommaAsThousands) {
    const std::string text = replace_all(SampleMission().text(), "rec_power;50", "rec_power;2,5");
    // Adds a UTF-8 byte order mark, CR LF line ends and an empty last line, none of which may
    // disturb the first label or the last value.
    ASSERT_TRUE(read("\xEF\xBB\xBF" + replace_all(text + "\n", "\n", "\r\n")));
    // The comma is dropped and not taken as a decimal point: 2,5 becomes 25.
    EXPECT_EQ(load_mission().mission_recomended_power, 25);
    EXPECT_EQ(load_mission().person_count(), 1);
    EXPECT_TRUE(load_mission().checkmission(text));
    // The two texts differ in the scene name alone, so it is the scene name that turns the answer.
    EXPECT_FALSE(load_mission().checkmission(replace_all(text, "room3", "room6")));
}

TEST_F(MissionFile, AFileCutAnywhereLeavesThePersonListsEven) {
    const std::string text = SampleMission{.persons = {{}, {}}}.text();
    // Tries each proper prefix, from the empty text to the one that lacks just the last character.
    // The complete text is left out, which is why fewer than two persons may be counted below.
    for (std::size_t length = 0; length < text.size(); ++length) {
        const bool loaded = read(text.substr(0, length));
        EXPECT_NE(was_logged("error al cargar la mission"), loaded);
        // The persons are kept in parallel lists. Unequal counts would mean that a half-read
        // person had reached some of them, and a later index would then mix up two persons or run
        // off the end.
        ASSERT_EQ(load_mission().waittimes2.count(), load_mission().person_count()) << length;
        ASSERT_LT(load_mission().person_count(), 2);
    }
}

TEST_F(MissionFile, AMissingMissionLeavesTheRecordAsItWas) {
    ASSERT_TRUE(read(SampleMission().text()));
    // Region 9 has no file. The checks below need the successful load before it, since they look
    // for its values.
    EXPECT_FALSE(load_mission().carga_mision("", 9, 1, 1));
    EXPECT_TRUE(was_logged("error al cargar la mission"));
    EXPECT_EQ(load_mission().mission_map, 1);
    EXPECT_EQ(load_mission().person_count(), 1);
}

TEST_F(MissionFile, TheBeAZombieRoundHasMissionsOfItsOwn) {
    write_asset("text/scenes/beZombie/1/mission_1.txt", SampleMission{.zombies = 9}.text());
    cinderwake().MODE_MULTIPLAYER = cinderwake().MODE_MULTIPLAYER_ISZOMBIE = true;
    // This still writes the ordinary mission, with one zombie, and asks for 1, 1, 1. The 9 can
    // therefore only come from the beZombie file.
    read(SampleMission().text());
    EXPECT_EQ(load_mission().mission_zombies_objetive, 9);
}

TEST_F(MissionFile, EachExtremeModeGovernsItsOwnRegionsAndNoPlayersLevel) {
    struct Case {
        int region;
        bool first_mode, second_mode, players_level, is_extreme;
    };
    // MODE_EXTREME alone covers region 4 but not 5, which needs MODE_EXTREMEv2 as well. The last
    // row has both on in region 1 and still expects ordinary values, because
    // MODE_TEST_LOCALMISSION is on too; the next test shows region 1 changed by MODE_EXTREME
    // alone.
    for (const Case row : {Case{4, true, false, false, true}, Case{5, true, false, false, false},
                           Case{5, true, true, false, true}, Case{1, true, true, true, false}}) {
        cinderwake().MODE_EXTREME = row.first_mode;
        cinderwake().MODE_EXTREMEv2 = row.second_mode;
        cinderwake().MODE_TEST_LOCALMISSION = row.players_level;
        read(SampleMission{.region = row.region}.text());
        // In an extreme region the reward of 45 falls to 23 and the recommended power of 50 rises
        // to 150.
        EXPECT_EQ(load_mission().mission_reward, row.is_extreme ? 23 : 45);
        EXPECT_EQ(load_mission().mission_recomended_power, row.is_extreme ? 150 : 50);
    }
}

TEST_F(MissionFile, TheExtremeModeSpeedsEveryoneUpAndPromotesZombies) {
    cinderwake().MODE_EXTREME = true;
    // Two persons share body 4 and differ in kind, so the test can tell that the body is replaced
    // for the zombie and kept for the human. A speed of 0 must stay 0, or a person meant to stand
    // still would start to move.
    SampleMission mission{.persons = {{.kind = PersonKind::zombie, .body = 4, .speed = 0},
                                      {.kind = PersonKind::human, .body = 4, .speed = 0.3f},
                                      {.kind = PersonKind::lying, .body = 10, .speed = 1}}};
    read(mission.text());
    EXPECT_THAT(load_mission().person_cuerpo, ElementsAre(36, 4, 10));
    EXPECT_THAT(load_mission().initial_speed, ElementsAre(0, 0.7f, 1.25f));
    EXPECT_EQ(load_mission().mission_id_superzombie, 0);

    mission.weather = "rain";
    read(mission.text());
    // The replacement body depends on the weather: 36 when sunny, 30 in rain.
    EXPECT_EQ(load_mission().person_cuerpo[0], 30);
}

TEST_F(MissionFile, SpecialMissionsGrowHarderWithEachLap) {
    // Has to be stored before the load, which adds the extra power for two laps: 50 + 63.5 =
    // 113.5.
    preferences().set_int("vueltas1", 2);
    read(SampleMission{.type = MissionType::special, .number = 7}.text());
    EXPECT_EQ(load_mission().mission_recomended_power, 50 + 63.5f);
}

TEST_F(MissionFile, CopyingTheBuiltInMissionsOverwritesNone) {
    save_missions().getFilesfromFolder(1, 1, true);
    EXPECT_TRUE(was_logged("no hay directorio!!"));
    EXPECT_FALSE(file_exists(data_path("scenes")));

    write_asset("text/scenes/1/1/mission_1_1_80.txt", "built in");
    // The same mission lies in both places with different contents, so the text read at the end
    // tells which copy survived.
    write_file(data_path("scenes/1/1/mission_1_1_80.txt"), "edited");
    save_missions().copyResourcesToDocuments();
    // This one was not in the data folder before, so it must arrive as an exact copy of the asset.
    EXPECT_EQ(read_file(data_path("scenes/1/1/mission_1_1_1.txt")), text_asset("scenes/1/1/mission_1_1_1"));
    EXPECT_EQ(read_file(data_path("scenes/1/1/mission_1_1_80.txt")), "edited");
}

TEST_F(MissionFile, TheExportSkipsABrokenMissionAndLeavesTheWeaponsAsTheyWere) {
    weapons_manager().load_if_needed();
    // Asks for one point more damage than weapon 0 can reach, so the answer is a different weapon.
    // An export that left it selected would then show up in the last two checks, which expect 0.
    const int stronger =
        weapons_manager().idweapon_minimum_requeriments(weapons_manager().damageShoot_max[0] + 1, 0, 0, 0);
    const float power = weapons_manager().damageShoot_max[stronger];
    SampleMission{.region = 2, .number = 3, .power = power, .zombies = 2}.save();
    // The line breaks off after the type. The export must pass over this file and still write the
    // row of the mission beside it.
    write_file(data_path("scenes/2/1/mission_2_1_4.txt"), "id;2;type;1;broken");

    save_missions().export_estadisticas();
    // The second run adds its row to the same file: the result is one header and the same row
    // twice.
    save_missions().export_estadisticas();
    const std::string row =
        format("2;1;3;45;20;60;1;2;{};0;0;0;{};4;0;0;0;", power, weapons_manager().arma_name[stronger]);
    EXPECT_THAT(split_lines(*read_file(data_path("stadisticas_2_1.txt"))),
                ElementsAre(testing::StartsWith("region;type;mission;"), row, row));
    EXPECT_EQ(weapons_manager().id_arma_selected, 0);
    EXPECT_EQ(weapons_manager().id_arma_primaria, 0);
}

}  // namespace
}  // namespace ashfall
