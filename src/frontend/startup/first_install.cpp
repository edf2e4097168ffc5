/*
 * Tells a new installation from an old one, and writes the state that a new player starts with.
 * The defaults go partly to the plain preferences, partly through SaveLoadData and
 * EncryptedPlayerPrefs, and have to be written before the weapon table and the tutorial status are
 * read. Old installations instead get a one-time patch of their notes. A shared key keeps that
 * patch away from new players.
 */
#include "frontend/startup/first_install.h"

#include <algorithm>

#include "core/save/mirrored_preferences.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/time/local_time.h"
#include "core/weapons/weapon_table.h"
#include "frontend/options/hud_layout.h"
#include "platform/base/text.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

using Initial = INITIAL_CONTENT;

constexpr std::string_view patched_key = "patchMetricas";
// Days are compared with "greater than", so the campaign of a region counts as done once mission
// 30 is unlocked.
constexpr int last_campaign_day = 29;
// Given to old players who finished region 2 with no headshots on record.
constexpr int headshots_of_a_veteran = 250;

// Places of the HUD's controls on wide tablet screens, each a control's name and two coordinates.
constexpr std::array<HudPlace, 5> tablet_layout{{{"btn_fire", 1.038f, -0.036f},
                                                 {"btn_swap", 1.004f, -0.0348f},
                                                 {"btn_zoom", 1.037f, -0.0157f},
                                                 {"btn_extras", 0.4847f, -0.032f},
                                                 {"ui_panelbalas", 1.035f, -0.026f}}};

void write_switches() {
    Preferences& store = preferences();
    store.set_text("version", cinderwake().version);
    store.set_text("tz", "1");
    store.set_int("intversion", cinderwake().int_bundle_version);
    store.set_int("savePrefs", 1);
    if (Initial::EXPLORER_AVAILABLE) store.set_int("ExplorerAvailable1", 1);
    store.set_int("nArm", Initial::N_ARM);
    store.set_int("nRev", Initial::N_REV);
    store.set_int("nuevoFlurry", Initial::N_FLURRY);
    // Marks the patch as done from the outset, so patch_old_install returns at once when it runs
    // later in the same start.
    store.set_int(patched_key, 1);
    // The index picks the name of the key and REWARD_SYSTEM is its value: index 0 writes 1 under
    // "nuevoRewards".
    store.set_int(Initial::REWARD_SYSTEMS[Initial::REWARD_SYSTEM_USED], Initial::REWARD_SYSTEM);
    store.set_int("narmas", Initial::N_ARMAS);
    store.set_int("gifm16", Initial::GIFT_M16);
}

void write_belongings() {
    SaveLoadData::saveInt(save_key::money, Initial::MONEY);
    SaveLoadData::saveInt(save_key::gold, Initial::GOLD);
    SaveLoadData::saveFloat(save_key::rank, Initial::RANK);
    SaveLoadData::saveInt(save_key::selected_weapon, Initial::SELECTED_WEAPON_ID);
    SaveLoadData::saveInt(save_key::primary_weapon, Initial::PRIMARY_WEAPON_ID);
    SaveLoadData::saveInt(save_key::secondary_weapon, Initial::SECONDARY_WEAPON_ID);
    SaveLoadData::saveInt(save_key::weapon_unlocked(0), Initial::WEAPON_0_UNLOCKED);
    SaveLoadData::saveInt(save_key::weapon_unlocked(1), Initial::WEAPON_1_UNLOCKED);
    // These three amounts come from the game state, not from INITIAL_CONTENT, so they must be set
    // there before this runs.
    SaveLoadData::saveInt(save_key::slow_motion, cinderwake().initial_spankys);
    SaveLoadData::saveInt(save_key::hollow_bullets, cinderwake().initial_bullets_hollow);
    SaveLoadData::saveInt(save_key::radar_cells, cinderwake().initial_radarcells);
    SaveLoadData::saveInt(save_key::tutorial_status, Initial::TUTORIAL_STATUS);
    SaveLoadData::saveInt("show_improve_tutorial", Initial::IMPROVE_TUTORIAL);
    SaveLoadData::saveInt(save_key::weapon_level(0, WeaponStat::zoom), Initial::STATUS_WEAPON_0_ZOOM);
    SaveLoadData::saveFloat(save_key::zoom_bar, Initial::LAST_SCROLL_ZOOM);
}

// A region is complete when its campaign has passed the last day and its superzombie mission holds
// the id that stands for completed. One without the other is not enough.
bool is_completed(int region) {
    const auto progress = [&](int type) {
        return SaveLoadData::loadInt(save_key::last_unlocked_mission(region, type));
    };
    return progress(MissionType::campaign) > last_campaign_day &&
           progress(MissionType::superzombie) == cinderwake().nivel_id_completado;
}

void mark_note(int note) {
    // Note 5, for example, is kept under "note_5_check".
    preferences().set_int(format("note_{}_check", note), 1);
}

}  // namespace

// Any one of the four keys is enough to make the installation an old one. The count of game starts
// is among them, so this has to be asked before the start is counted.
bool is_first_install() {
    const std::array keys{save_key::money, save_key::gold, preference_key::install_date,
                          preference_key::game_starts};
    return std::ranges::none_of(keys, [](std::string_view key) { return preferences().has(key); });
}

void write_first_install_defaults() {
    write_switches();
    write_belongings();
    weapons_manager().id_arma_selected = WeaponId::none;  // So that the table is read again.
    EncryptedPlayerPrefs::SetInt(preference_key::hearts, Initial::ACTUAL_HEARTS);
    EncryptedPlayerPrefs::SetInt(preference_key::install_date, ConvertTime::now_stamp());
    SaveLoadData::saveInt(save_key::last_reward_day, Initial::LASTDAY_REWARD);
    load_language().init_automatic_language();
    // Matches these two widths exactly; at other widths no layout is saved here.
    if (const int width = host().screen_size().width; width == 1024 || width == 2048)
        save_hud_layout(tablet_layout);
    SaveLoadData::saveInt("ForceAdsEveryone", 1);
}

// The key is set before the work, so later starts return on the first line whatever the checks
// below decide.
void patch_old_install() {
    if (preferences().get_int(patched_key) != 0) return;
    preferences().set_int(patched_key, 1);
    // A finished region with a zero count means that the deeds were not counted, so the note is
    // granted outright.
    if (is_completed(2) && SaveLoadData::loadInt(save_key::secret_boxes_opened) < 1) mark_note(5);
    if (is_completed(2) && SaveLoadData::loadInt(save_key::headshots) < 1) {
        mark_note(7);
        mark_note(15);
        // Raises the count from zero, so it agrees with the two notes just marked.
        SaveLoadData::saveInt(save_key::headshots, headshots_of_a_veteran);
    }
    if (is_completed(3) && SaveLoadData::loadInt("spankys_usados") < 1) mark_note(11);
}

}  // namespace ashfall
