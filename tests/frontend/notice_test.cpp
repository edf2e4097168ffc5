/*
 * Leaves a broken preferences.json in the test folder, launches the game on it and looks for the
 * notice that the player gets, in English and in Russian.
 */
#include <fstream>

#include "app/game.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using Notices = EngineTest;

TEST_F(Notices, ThePlayerIsToldOfADamagedSave) {
    // The stream is a temporary that closes with this statement, so the launch finds the text on
    // disk.
    std::ofstream(test_host.folder / "preferences.json") << "{ half a fi";
    launch_game();
    load("object first_scene");
    load("object second_scene");
    EXPECT_TRUE(sees_text("damaged saved game"));
    EXPECT_TRUE(sees_text("preferences.damaged-1.json")) << "where it was put";
    tap("btn_dismiss");
    EXPECT_FALSE(sees_text("damaged saved game"));
}

TEST_F(Notices, AreInThePlayersLanguage) {
    test_host.facts.language = "ru";
    std::ofstream(test_host.folder / "preferences.json") << "{ half a fi";
    launch_game();
    load("object first_scene");
    load("object second_scene");
    EXPECT_TRUE(sees_text("Повреждённое сохранение отложено. Начата новая игра."));
}

}  // namespace
}  // namespace ashfall
