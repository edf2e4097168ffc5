#include <fstream>

#include "app/game.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using Notices = EngineTest;

TEST_F(Notices, ThePlayerIsToldOfADamagedSave) {
    std::ofstream(test_host.folder / "preferences.json") << "{ half a fi";
    launch_game();
    load("object first_scene");
    load("object second_scene");
    EXPECT_TRUE(sees_text("damaged saved game"));
    tap("btn_dismiss");
    EXPECT_FALSE(sees_text("damaged saved game"));
}

}  // namespace
}  // namespace ashfall
