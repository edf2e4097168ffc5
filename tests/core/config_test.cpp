/*
 * Feeds configuration documents to server_data() and checks which values reach the game state and
 * the preferences, then checks when a bundle's text replaces a built-in one. A document must lie
 * in the data folder before checkLocalPath() and getLocalData() run, in that order.
 */
#include "core/config/content_bundles.h"
#include "core/config/local_config.h"
#include "core/state/game_state.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

class Configuration : public EngineTest {
protected:
    static void start_with_file(std::string_view document) {
        write_file(data_path("ServerDataSaveServer.txt"), document);
        server_data().checkLocalPath();
        server_data().getLocalData();
    }
};

TEST_F(Configuration, TheDataFoldersDocumentIsApplied) {
    start_with_file(R"({"versionfichero": 2.5, "mission_show_adv": 3.9, "frecuency_show_adv": 4,
                        "asset_bundle_version": 2, "load_asset_bundle": 7, "desactivarFoV": 1})");
    EXPECT_EQ(server_data().mylocaldata->versionfichero, 2.5);
    // The fraction is dropped, so 3.9 becomes 3.
    EXPECT_EQ(cinderwake().mission_map_to_show_admob, 3);
    EXPECT_EQ(cinderwake().frecuencia_show_admob, 4);
    EXPECT_TRUE(cinderwake().FirstLoadFromAssetBundle);
    EXPECT_FALSE(cinderwake().show_HIGH_EFFECTS);
    EXPECT_EQ(preferences().entries(),
              (Preferences::Entries{{"AssetBundleVersion", 2}, {"loadAssetBundle", 7}, {"fov_effect", 0}}));

    // Set to 1 first, so that the 2 can only come from the loader component.
    cinderwake().AshfallAssetBundleVersion = 1;
    load("object loader\n  AssetBundleLoader");
    EXPECT_EQ(cinderwake().AshfallAssetBundleVersion, 2);
}

TEST_F(Configuration, AnEmptyOrBrokenDocumentLeavesTheDefaults) {
    // One value of the wrong kind discards the whole document, even the valid 3 before it. The 0
    // and the 2 in the fourth case parse but change nothing.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"not json", "File no legible!"},
        {"[1]", "File no legible!"},
        {R"({"mission_show_adv": 3, "desactivarFoV": "yes"})", "ERROR AL PARSEAR FICHERO CONFIG"},
        {R"({"mission_show_adv": 0, "desactivarFoV": 2})", "LEER BUNDLES:0"},
        {"", "BECAUSE DOCUMENTS NULL:ServerDataSave"},
    };
    for (const auto& [document, line] : cases) {
        // Cleared so that a line logged for an earlier document cannot satisfy this one.
        log.clear();
        start_with_file(document);
        EXPECT_TRUE(was_logged(line)) << line;
        EXPECT_EQ(cinderwake().mission_map_to_show_admob, 5);
        EXPECT_TRUE(cinderwake().show_HIGH_EFFECTS);
    }
    EXPECT_TRUE(was_logged("version fichero:1")) << "the built-in document stands in for the empty one";
}

TEST_F(Configuration, ABundleStandsInForTextsOnlyWhileLoadedAndSwitchedOn) {
    write_asset("text/note.txt", "built in");
    asset_bundle_manager().dictAssetBundleRefs["1"].assetBundle =
        std::make_shared<AssetBundle>(AssetBundle{{"note", "bundled"}});
    EXPECT_EQ(find_content_text("note"), "built in");
    cinderwake().FirstLoadFromAssetBundle = true;
    EXPECT_EQ(find_content_text("note"), "bundled");
    // The switch is still on here, so it is the unloading that brings the built-in text back.
    asset_bundle_manager().Unload(true);
    EXPECT_EQ(find_content_text("note"), "built in");
}

}  // namespace
}  // namespace ashfall
