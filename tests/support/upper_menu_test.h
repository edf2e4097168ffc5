#pragma once

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "platform/sdk/ad_service.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ashfall {

/// A test of a screen with counters: the player reads English, has answered the consent form, and has
/// 500 money, 25 gold, 3 units of energy and rank 3.2.
class UpperMenuTest : public EngineTest {
protected:
    UpperMenuTest() {
        load_language().load_language("en");
        preferences().set_int("UMPConsent", 1);
        preferences().set_int(preference_key::hearts, 3);
        SaveLoadData::saveInt(save_key::money, 500);
        SaveLoadData::saveInt(save_key::gold, 25);
        SaveLoadData::saveFloat(save_key::rank, 3.2f);
    }

    /// Returns once the ad service is ready.
    void show_upper_menu() {
        load("instance Prefabs/UIUpperMenu");
        step(2);
    }

    /// Long enough for any video to be played out or given up on.
    void sit_through_video() { run(6); }

    static int money() { return SaveLoadData::loadInt(save_key::money); }
    static int gold() { return SaveLoadData::loadInt(save_key::gold); }
    static int hearts() { return preferences().get_int(preference_key::hearts); }
    static bool is_shown(std::string_view path) { return !shown_objects(path).empty(); }
};

}  // namespace ashfall
