/*
 * Runs the consent and intro scenes with prepared preferences and device facts, then checks what
 * start-up repairs, patches or leaves alone. What is already saved decides whether a start counts
 * as a new install, so the tests write their keys before start_up().
 */
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "platform/render/render_system.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

class StartUp : public EngineTest {
protected:
    /// Up to the hand-over, which is left waiting.
    void start_up() {
        load_scene("intro0");
        run(0.3);
    }
};

TEST_F(StartUp, ConsentSpeaksTheDevicesLanguageOrEnglish) {
    struct Case {
        const char* language;
        const char* accept;
        const char* policy;
    };
    for (const Case& row :
         {Case{"pt", "ACEITAR", "Nada sai deste aparelho."}, Case{"ja", "同意する", "この端末から"},
          Case{"ca", "ACCEPT", "Nothing leaves this device."}}) {
        test_host.facts.language = row.language;
        load_scene("consent");
        step(2);
        EXPECT_TRUE(sees_text(row.accept)) << row.language;
        tap("btn_privacy");
        EXPECT_TRUE(sees_text(row.policy)) << row.language;
    }
}

TEST_F(StartUp, AnySignOfAGameKeepsTheDefaultsAway) {
    preferences().set_int("sesiones", 4);
    start_up();
    // The session count alone marks a game in progress: no starting money is written, yet the
    // count still goes up.
    EXPECT_FALSE(preferences().has("money"));
    EXPECT_EQ(preferences().get_int("sesiones"), 5);
}

TEST_F(StartUp, BloodStaysOffAndOnlyASensitivityOutOfRangeIsRepaired) {
    preferences().set_int("show_bloodfx", 0);
    // Both ends of the range, 2.5 and 6.5, are kept. Values just beyond it become 3.5.
    for (const auto& [stored, kept] : {std::pair(2.0f, 3.5f), {2.5f, 2.5f}, {6.5f, 6.5f}, {6.6f, 3.5f}}) {
        SaveLoadData::saveFloat(save_key::aim_sensitivity, stored);
        start_up();
        EXPECT_EQ(SaveLoadData::loadFloat(save_key::aim_sensitivity), kept);
    }
    EXPECT_FALSE(cinderwake().show_bloodfx);
}

TEST_F(StartUp, ChoosesTheCheapSkinningOfPhones) {
    set_bones_per_point(2);
    start_up();
    EXPECT_EQ(bones_per_point(), 1);
}

TEST_F(StartUp, OnlyANewInstallOnAHighEndDeviceGetsSixtyFrames) {
    test_host.facts.model = "Galaxy S10e";
    start_up();
    EXPECT_EQ(frame_rate(), 60);
    // The first start left other traces, so the device no longer counts as a new install even
    // without this key.
    preferences().remove("force_60fps");
    start_up();
    EXPECT_EQ(frame_rate(), 30);
}

TEST_F(StartUp, AnOldInstallIsPatchedOnce) {
    // Any saved money makes this an old install.
    SaveLoadData::saveInt(save_key::money, 1);
    SaveLoadData::saveInt("last_diary_day_unblocked_2", 30);
    SaveLoadData::saveInt("last_zombie_day_unblocked_2", 99);
    start_up();
    EXPECT_EQ(preferences().get_int("note_15_check"), 1);
    EXPECT_FALSE(preferences().has("note_11_check"));
    EXPECT_EQ(SaveLoadData::loadInt(save_key::headshots), 250);
    // Taken back to 0, because a patch that ran again would raise it to 250.
    SaveLoadData::saveInt(save_key::headshots, 0);
    start_up();
    EXPECT_EQ(SaveLoadData::loadInt(save_key::headshots), 0);
}

}  // namespace

}  // namespace ashfall
