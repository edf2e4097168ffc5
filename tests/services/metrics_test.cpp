/*
 * Checks the three ways out for play data: events sent to analytics, rows added to a local metrics
 * file, and a separate statistics file. Analytics events show up as log lines, and the two files
 * are read back from the data folder. The metrics object is a shared record: a test fills its
 * played fields, and a later call turns them into one event or one row. The local file depends on
 * a switch in the game state, while the statistics are written without it.
 */
#include "services/metrics.h"

#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/text.h"
#include "platform/sdk/analytics_service.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

using Metrics = EngineTest;

// Types 2 and 4 change places in the id, and type 5 puts "local" where the number would be. An
// unknown type such as 9 leaves its part empty but keeps the number, which is padded to two
// digits.
TEST_F(Metrics, MissionIds) {
    EXPECT_EQ(metricas().formatMission(2, 1, 7), "mission_2_1_07");
    EXPECT_EQ(metricas().formatMission(3, 2, 12), "mission_3_4_12");
    EXPECT_EQ(metricas().formatMission(1, 4, 0), "mission_1_2_00");
    EXPECT_EQ(metricas().formatMission(1, 5, 3), "mission_1_5_local");
    EXPECT_EQ(metricas().formatMission(1, 9, 10), "mission_1__10");
}

TEST_F(Metrics, EventsAreDroppedUntilAnalyticsHasStartedAndTheExtremeModeIsNotReported) {
    weapons_manager().load_if_needed();
    analytics_service().available = false;
    load("object analytics\n  FireBaseController\n");
    step();
    metricas().OpenNews("1");

    analytics_service().available = true;
    load("object analytics\n  FireBaseController\n");
    // Loading already steps one frame, yet this event is still dropped. The one sent after a
    // further step is the first to arrive.
    metricas().OpenNews("2");
    step();
    cinderwake().MODE_EXTREME = true;
    metricas().sendMissionToFlurry();
    // Covers both news events and the extreme mission at once. The log is never cleared during a
    // test, so this must stand before the first event that does get through.
    EXPECT_FALSE(was_logged("analytics event"));
    metricas().OpenNews("3");
    EXPECT_TRUE(was_logged("analytics event OpenNews_3 id=3"));

    cinderwake().MODE_EXTREME = false;
    metricas().played_region = metricas().played_type_mission = 1;
    metricas().played_mission_completada = MissionOutcome::shot_a_human;
    // Reported as a difference of -2.5: the recommended power is subtracted from the player's own,
    // which is not set here.
    metricas().played_potencia_recomendada = 2.5f;
    metricas().played_radar_consumidos = 4;
    metricas().sendMissionToFlurry();
    EXPECT_TRUE(
        was_logged("mision mision=mission_1_1_00 resultado=humano_disparado sesion_de_juego=0 "
                   "arma_primaria=Warden diferencia_potencia_jugador=-2.5 spankys_usados=0 "
                   "hollowbullets_usados=0 radar_usados=4"));
}

TEST_F(Metrics, TheFileGetsOneHeaderAndOnlyWhileItIsSwitchedOn) {
    metricas().add_datos_to_file();
    EXPECT_FALSE(file_exists(data_path("metricas.txt")));

    cinderwake().REGISTRY_METRICAS_LOCALLY = true;
    metricas().played_region = 2;
    metricas().played_secretbox_tipo = 7;
    // The region is the first column and the box type the last, so 2 and 7 check both ends of the
    // row. After the reset both read 0.
    metricas().add_datos_to_file();
    metricas().resetall();
    metricas().add_datos_to_file();
    metricas().add_compra_arma_to_file("Warden", 90);
    const std::vector<std::string> lines = split_lines(*read_file(data_path("metricas.txt")));
    EXPECT_THAT(lines,
                ElementsAre(StartsWith("region;type_mission;"), AllOf(StartsWith("2;0;"), EndsWith(";7")),
                            AllOf(StartsWith("0;0;"), EndsWith(";0")), "arma_comprada;Warden;coste;90"));
    EXPECT_EQ(split(lines[0], ';').size(), 30u);
}

// A failed read must not pass for an empty file, or a fresh header would replace rows that are
// still there.
TEST_F(Metrics, AFileThatCannotBeReadIsLeftAsItIs) {
    cinderwake().REGISTRY_METRICAS_LOCALLY = true;
    // A link to itself cannot be read even by root, and a rewrite would replace it.
    const std::string path = data_path("metricas.txt");
    std::filesystem::create_symlink(path, path);
    metricas().add_datos_to_file();
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST_F(Metrics, StatisticsAreWrittenAlwaysAndReadWithoutTheirMalformedEntries) {
    metricas().estadisticas_resetall();
    EXPECT_EQ(read_file(data_path("estadisticas.txt")), "zombies_killed;0=");

    cinderwake().REGISTRY_METRICAS_LOCALLY = true;
    // Entries end with = and need exactly two parts. Here b has one, c has three, and the second a
    // is a duplicate, so the first value, 1, stays.
    write_file(data_path("estadisticas.txt"), "a;1=b=c;2;3=a;4=");
    metricas().estadisticas_load_from_file();
    EXPECT_THAT(metricas().Datos, ElementsAre(testing::Pair("a", "1")));
}

}  // namespace
}  // namespace ashfall
