/*
 * Changes the running game mostly in one of three ways: by writing saved values and loading a
 * scene that reads them again, by setting switches in the shared game state, or by calling a
 * component of the current scene. Buttons reach the methods through the names that describe
 * registers. Writes have to come before the scene load, and a cheat that looks up a component does
 * nothing in a scene without one.
 */
#include "services/developer/cheats.h"

#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/save/backup.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "economy/currency_counters.h"
#include "economy/energy_bar.h"
#include "economy/offers/offers.h"
#include "economy/prize.h"
#include "frontend/options/player_settings.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "services/developer/save_inventory.h"
#include "services/metrics.h"

namespace ashfall {
namespace {

/// What the process remembers of the old game, and start-up does not load afresh.
void forget_running_game() {
    cinderwake().MODE_EXTREME = cinderwake().MODE_EXTREMEv2 = cinderwake().show_MODE_EXTREME = false;
    cinderwake().is_ui_window_opened = false;
    cinderwake().ejes = 1;
    offers_manager().offersLoaded = false;
    // So that the new game chooses its language as a first start does, from its first loading screen on.
    load_language().language_lines = 0;
}

// Memory gets the finished status, while the saved status is deleted rather than overwritten.
void skip_tutorial() {
    cinderwake().tutorial_status = tutorial_finished;
    SaveLoadData::deleteKey(save_key::tutorial_status);
}

// unlock_next_mission takes no arguments and works from the loader's own fields, so the region is
// set before the first call and the type before each call in the loop.
void open_region(int region) {
    SaveLoadData::saveInt(save_key::region_unlocked(region), 1);
    load_mission().unblock_next_map = region;
    load_mission().unlock_next_mission();
    for (const int type : official_mission_types) {
        load_mission().mission_type = load_mission().unblock_next_type = type;
        load_mission().unlock_next_mission();
    }
    // These three types get the value 1 by a direct write, without going through the loader.
    for (const int type : {MissionType::superzombie, MissionType::special, MissionType::daily})
        SaveLoadData::saveInt(save_key::last_unlocked_mission(region, type), 1);
}

}  // namespace

void CheatEntries::describe(Schema& schema) {
    schema.message("reset_values", &CheatEntries::reset_values);
    schema.message("unlock_all", &CheatEntries::unlock_all);
    schema.message("notes_unlock", &CheatEntries::notes_unlock);
    schema.message("activarModeExtreme", &CheatEntries::activarModeExtreme);
    schema.message("RESET_OFFERS", &CheatEntries::RESET_OFFERS);
    schema.message("RESET_WEAPONS_OFFERS", &CheatEntries::RESET_WEAPONS_OFFERS);
    schema.message("add_coins", &CheatEntries::add_coins);
    schema.message("sumadinero", &CheatEntries::sumadinero);
    schema.message("dinero_reset", &CheatEntries::dinero_reset);
    schema.message("gold_plus", &CheatEntries::gold_plus);
    schema.message("gold_plus_10", &CheatEntries::gold_plus_10);
    schema.message("reset_coins", &CheatEntries::reset_coins);
    schema.message("dogsplus", &CheatEntries::dogsplus);
    schema.message("radarcellsplus", &CheatEntries::radarcellsplus);
    schema.message("fulllife", &CheatEntries::fulllife);
    schema.message("dog_eachseconds", &CheatEntries::dog_eachseconds);
    schema.message("effects_off", &CheatEntries::effects_off);
    schema.message("shadow_off", &CheatEntries::shadow_off);
    schema.message("noglow", &CheatEntries::noglow);
    schema.message("set60fps", &CheatEntries::set60fps);
    schema.message("show_ads", &CheatEntries::show_ads);
    schema.message("exportexcel", &CheatEntries::exportexcel);
    schema.message("TEST_SAVE_ENCRYPTACION", &CheatEntries::TEST_SAVE_ENCRYPTACION);
    schema.message("TEST_LOAD_ENCRYPTACION", &CheatEntries::TEST_LOAD_ENCRYPTACION);
    schema.message("TEST_ENCRYPTACION_LOOP", &CheatEntries::TEST_ENCRYPTACION_LOOP);
    // This name and the next are aliases: noshadows runs shadow_off and cache_ads runs show_ads,
    // so a change to either method reaches both of its names.
    schema.message("noshadows", &CheatEntries::shadow_off);
    schema.message("cache_ads", &CheatEntries::show_ads);
}

// Reads, adds and writes back with no upper or lower limit: a saved 250 and an amount of 500 give
// 750.
void CheatEntries::add_to(std::string_view key, int amount) {
    SaveLoadData::saveInt(key, SaveLoadData::loadInt(key) + amount);
}

void CheatEntries::reload_menu() {
    load_scene("main");
}

void CheatEntries::reset_values() {
    // The stores, the statistics and the backup are emptied before the scene loads, so that intro0
    // does not start from the old values. What lives only in memory is left to
    // forget_running_game.
    preferences().clear();
    SaveLoadData::resetall();
    metricas().estadisticas_resetall();
    backup().backup_deletefile();
    forget_running_game();
    load_scene("intro0");
}

void CheatEntries::unlock_all() {
    // The loader is prepared first, because the loop below runs up to numero_regiones and unlocks
    // each region through that loader.
    save_missions().checkpath();
    load_mission().check_available_regions();
    load_mission().load_regions_names();
    load_mission().busca_misiones_existentes(1);
    load_mission().last_mission_1_unblocked = 0;
    for (int region = 1; region <= cinderwake().numero_regiones; ++region) open_region(region);

    // Written after the loop, so that 10 stays as the campaign value of region 1, whatever
    // open_region stored there.
    SaveLoadData::saveInt(save_key::last_unlocked_mission(1, MissionType::campaign), 10);
    SaveLoadData::saveInt(save_key::type_to_announce, 0);
    SaveLoadData::saveInt(save_key::region_to_announce, 0);
    skip_tutorial();
    load_scene("missions");
}

void CheatEntries::notes_unlock() {
    constexpr int notes = 12;
    // The keys run from note_1_win to note_12_win, so the count is also the number of the last
    // note, which show_note_unlocked receives.
    for (int note = 1; note <= notes; ++note) SaveLoadData::saveInt(format("note_{}_win", note), 1);
    cinderwake().show_note_unlocked = notes;
    load_scene("missions");
}

void CheatEntries::activarModeExtreme() {
    skip_tutorial();
    // The right side is read first, so both flags become the opposite of MODE_EXTREME even if they
    // differed before.
    cinderwake().MODE_EXTREME = cinderwake().MODE_EXTREMEv2 = !cinderwake().MODE_EXTREME;
    // Off is saved as a missing key, not as 0.
    if (cinderwake().MODE_EXTREME)
        SaveLoadData::saveInt(save_key::extreme_mode, 2);
    else
        SaveLoadData::deleteKey(save_key::extreme_mode);
}

void CheatEntries::RESET_OFFERS() {
    offers_manager().ResetOffers();
    preferences().remove(preference_key::seconds_played);
    reload_menu();
}

void CheatEntries::RESET_WEAPONS_OFFERS() {
    // Only weapons in the current offers are locked again and lose their levels; the others keep
    // theirs. No scene is loaded afterwards.
    for (const AshfallOffer& offer : offers_manager().CURRENT_OFFERS) {
        SaveLoadData::saveInt(save_key::weapon_unlocked(offer.WeaponID), 0);
        for (const WeaponStat stat : weapon_stats)
            SaveLoadData::saveInt(save_key::weapon_level(offer.WeaponID, stat), 0);
    }
}

void CheatEntries::add_coins(int amount) {
    // Goes through pay_prize instead of add_to, and does not reload the menu.
    pay_prize(Prize::money, amount);
}

void CheatEntries::sumadinero() {
    if (const Ref<moneycontrol> counter = find_component<moneycontrol>()) counter->sumacoins(1000);
}

void CheatEntries::dinero_reset() {
    // Adds to the saved money in spite of the method's name: 1,200 becomes 51,200.
    add_to(save_key::money, 50'000);
    reload_menu();
}

void CheatEntries::gold_plus() {
    add_to(save_key::gold, 500);
    reload_menu();
}

void CheatEntries::gold_plus_10() {
    add_to(save_key::gold, 10);
    reload_menu();
}

void CheatEntries::reset_coins() {
    SaveLoadData::saveInt(save_key::money, 0);
    SaveLoadData::saveInt(save_key::gold, 0);
    reload_menu();
}

void CheatEntries::dogsplus() {
    add_to(save_key::dogs, 5);
    reload_menu();
}

void CheatEntries::radarcellsplus() {
    add_to(save_key::radar_cells, 5);
    reload_menu();
}

void CheatEntries::fulllife() {
    if (const Ref<HeartsControl> energy = find_component<HeartsControl>())
        energy->update_hearts(HeartsControl::maxHearts);
}

void CheatEntries::dog_eachseconds() {
    // Set in the shared game state only; nothing here writes it to the save.
    cinderwake().OneDogEverySeconds = 60;
    reload_menu();
}

void CheatEntries::effects_off() {
    // Flips the switch, so a second press brings the effects back, whereas noglow only turns its
    // own switch off.
    cinderwake().show_SpecialEffectsFX = !cinderwake().show_SpecialEffectsFX;
    reload_menu();
}

void CheatEntries::shadow_off() {
    cinderwake().show_shadows = !cinderwake().show_shadows;
    // Takes no argument, so it has to follow the flip to pick up the new value.
    apply_picture_switches();
    reload_menu();
}

void CheatEntries::noglow() {
    cinderwake().show_GLOW_EFFECTS = false;
    reload_menu();
}

void CheatEntries::set60fps() {
    cinderwake().maxFramesPerSecond = 60;
    reload_menu();
}

void CheatEntries::show_ads() {
    cinderwake().show_admob = true;
}

void CheatEntries::exportexcel() {
    save_missions().export_estadisticas();
}

void CheatEntries::TEST_SAVE_ENCRYPTACION() {
    write_every_save_key();
}

void CheatEntries::TEST_LOAD_ENCRYPTACION() {
    read_every_save_key();
}

void CheatEntries::TEST_ENCRYPTACION_LOOP() {
    // Each round overwrites the values of the one before, so the save ends up with the random
    // values of round 99.
    for (int round = 0; round < 100; ++round) {
        log_debug("intento:{}", round);
        write_every_save_key();
        read_every_save_key();
    }
}

}  // namespace ashfall
