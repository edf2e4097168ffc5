/*
 * Adds to the shared cheats those that need the explorers, the road map or a pushed gift. Most
 * edit stored preferences or the shared game state and then reload the menu, so that it starts
 * from the changed values. Explorer time is advanced by moving stored stamps into the past, and
 * the clock itself is left alone.
 */
#include "services/developer/developer_panel.h"

#include <stdexcept>

#include "core/state/game_state.h"
#include "core/time/local_time.h"
#include "core/utility/activity_log.h"
#include "economy/energy_bar.h"
#include "economy/explorer/explorer.h"
#include "economy/explorer/explorer_log.h"
#include "economy/video_ladder.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

// Explorers are numbered from 0, so their keys end in 0 to 3.
constexpr int explorer_count = 4;

/// An explorer that has never set out has no such stamp, and gets none.
void move_stamp_back(const std::string& key, int seconds) {
    // An earlier stamp makes more time seem to have passed: 10,000 moved by 600 becomes 9,400.
    // Zero stands for no stamp and must not turn negative.
    if (const int stamp = preferences().get_int(key); stamp != 0) preferences().set_int(key, stamp - seconds);
}

}  // namespace

void developerUI::describe(Schema& schema) {
    // Registers the inherited cheats on this type too; without it the panel's buttons would reach
    // only the messages listed below.
    CheatEntries::describe(schema);
    schema.field("window", &developerUI::window);
    schema.message("open_window", &developerUI::open_window);
    schema.message("close_window", &developerUI::close_window);
    schema.message("MODO_ZOMBIE", &developerUI::MODO_ZOMBIE);
    schema.message("minuslife", &developerUI::minuslife);
    schema.message("TryToHardResetRoadMap", &developerUI::TryToHardResetRoadMap);
    schema.message("reset_explorer", &developerUI::reset_explorer);
    schema.message("add10minutes_explorer", &developerUI::add10minutes_explorer);
    schema.message("add60minutes_explorer", &developerUI::add60minutes_explorer);
    schema.message("add24horas_explorer", &developerUI::add24horas_explorer);
    schema.message("push_doublecoins", &developerUI::push_doublecoins);
    schema.message("push_5000coins", &developerUI::push_5000coins);
    schema.message("push_10gold", &developerUI::push_10gold);
    schema.message("ver_logger", &developerUI::ver_logger);
    schema.message("forceError", &developerUI::forceError);
}

void developerUI::MODO_ZOMBIE() {
    preferences().remove("lasteventoBeZombie");
    reload_menu();
}

void developerUI::minuslife() {
    if (const Ref<HeartsControl> energy = find_component<HeartsControl>()) energy->delete_heart();
}

void developerUI::TryToHardResetRoadMap() {
    // The keys are set to 0 and not removed, so they still count as present.
    preferences().set_int(CWStoreKit_Item_Roadmap::KEY_GOLD, 0);
    preferences().set_int(CWStoreKit_Item_Roadmap::KEY_MONEY, 0);
}

void developerUI::reset_explorer() {
    // The live explorer is reset before the keys go, so anything its reset stores under them is
    // removed as well. The 15 entries for 4 explorers make 60 keys, from boy_starttime0 to
    // boy_resucita3.
    if (const Ref<ExploradorScript> explorer = find_component<ExploradorScript>())
        explorer->reset_datos_explorador();
    for (int explorer = 0; explorer < explorer_count; ++explorer) {
        for (const char* entry :
             {"starttime", "returntime", "lastlogintime", "life", "coins", "gold", "spankys", "hollow",
              "radar", "dogs", "missiles", "energy", "isdead", "recogerpremio", "resucita"})
            preferences().remove(format("boy_{}{}", entry, explorer));
        ExploradorLogger::delete_file_explorer(explorer);
    }
    reload_menu();
}

void developerUI::skip_explorers_ahead(int seconds) {
    constexpr int unseen_seconds = 600;
    for (int explorer = 0; explorer < explorer_count; ++explorer) {
        move_stamp_back(format("boy_starttime{}", explorer), seconds);
        // The login stamp moves by 600 whatever the skip is: for 24 hours the start goes back
        // 86,400 seconds and the login 600.
        move_stamp_back(format("boy_lastlogintime{}", explorer), unseen_seconds);
    }
    reload_menu();
}

void developerUI::push(std::string_view gift, std::string_view description) {
    // The gift has to be in the shared state before the reload, so that the menu finds it there.
    cinderwake().PUSH_GIFT = gift;
    cinderwake().PUSH_active = true;
    cinderwake().push_message_description = description;
    reload_menu();
}

void developerUI::ver_logger() {
    screen_capture().show_logger();
}

void developerUI::forceError() {
    // Nothing here catches this, so it leaves through whatever delivered the message.
    throw std::runtime_error("test exception please ignore");
}

}  // namespace ashfall
