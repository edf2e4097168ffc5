/*
 * Runs the main menu from the moment its scene opens until it is left. on_start restores the
 * settings and the weapons, then applies the extreme mode, the tutorial step, the zombie event and
 * the greeting, in an order in which later steps read what earlier ones set. The buttons save or
 * pass on a choice through shared state and load another scene. Swipes go to the news or, when no
 * avatar is present, to the two weapons. on_destroy puts the models away before it removes the
 * avatar.
 */
#include "frontend/menu/main_menu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/time/local_time.h"
#include "core/weapons/weapon_table.h"
#include "economy/gifts/owed_prizes.h"
#include "economy/news/news_carousel.h"
#include "economy/upgrades/capacity_caption.h"
#include "frontend/links.h"
#include "frontend/menu/avatar.h"
#include "frontend/menu/model_pool.h"
#include "frontend/options/player_settings.h"
#include "frontend/tutorial/walkthrough.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/preference_keeper.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr float explorer_delay = 0.1f;
constexpr int last_day_without_events = 4;
constexpr int event_head_start_seconds = 4 * 60;
constexpr int minutes_before_first_review = 10;
constexpr int minutes_between_reviews = 480;

Ref<Object> instantiate_named(std::string_view path, std::string name) {
    Ref<Object> made = instantiate(path);
    // A prefab that could not be made comes back as null, without a name being set.
    if (made) made->set_name(std::move(name));
    return made;
}

int first_region_day() {
    return SaveLoadData::loadInt(save_key::last_unlocked_mission(1, MissionType::campaign));
}

void enter_extreme_mode() {
    // The exchange clears the request as it reads it, so the unlock box appears once per request.
    if (std::exchange(cinderwake().show_MODE_EXTREME, false)) instantiate("Prefabs/ui_box_unlockEXTREME");
    const int mode = SaveLoadData::loadInt(save_key::extreme_mode);
    // The saved number is a level: 0 leaves both flags off, 1 sets the first, and 2 or more sets
    // both. Both are written on each visit, so flags from an earlier state do not linger.
    cinderwake().MODE_EXTREME = mode > 0;
    cinderwake().MODE_EXTREMEv2 = mode > 1;
    if (!cinderwake().MODE_EXTREME) return;
    instantiate("Prefabs/modeextreme");
    load_mission().activar_mapa4_updates();
}

// Turns the player's progress into the step that the tutorial overlay receives; 0 means no
// tutorial. Progress "112" gives step 1 and the listed plain days give 2. At "119" the answer
// depends on the selected weapon: 3 while its capacity, power and stability are all without an
// upgrade, 4 once one of them has any.
int tutorial_step() {
    if (!needs_walkthroughs()) return 0;
    const std::string progress = progress_key();
    constexpr std::array plain_days{"113", "114", "115", "116", "141", "142"};
    if (progress == "112") return 1;
    if (std::ranges::find(plain_days, progress) != plain_days.end()) return 2;
    if (progress != "119") return 0;
    const bool has_upgraded = weapons_manager().selected_status_upgrade_capacity > 0 ||
                              weapons_manager().selected_status_upgrade_power > 0 ||
                              weapons_manager().selected_status_upgrade_stability > 0;
    return has_upgraded ? 4 : 3;
}

void seed_zombie_event() {
    preferences().set_int(preference_key::zombie_round_enabled, 1);
    // A time already stored is left alone. For a new one the stamp lies 240 seconds back, so at a
    // time of 10000 it stores 9760, as if a round had taken place four minutes ago.
    if (first_region_day() > last_day_without_events && !preferences().has(preference_key::last_zombie_round))
        preferences().set_int(preference_key::last_zombie_round,
                              ConvertTime::now_stamp() - event_head_start_seconds);
}

void ask_for_review() {
    // Both keys count by their presence and not by their value: the first must exist, and the
    // second ends the asking for good.
    if (!preferences().has("nRev") || preferences().has("ispressReview")) return;
    if (ConvertTime::ShowReviewPopup(minutes_before_first_review, minutes_between_reviews))
        instantiate("Prefabs/ui_reviewgame");
}

bool has_finished_upgrade() {
    for (int weapon = 0; weapon < weapons_manager().numWeapons; ++weapon) {
        for (const WeaponStat stat : weapon_stats) {
            // A target of 0 marks a stat with no upgrade under way. It is tested first because an
            // end time of 0 would lie in the past and pass as finished.
            if (SaveLoadData::loadInt(save_key::upgrade_target(weapon, stat)) != 0 &&
                SaveLoadData::loadInt(save_key::upgrade_end(weapon, stat)) <= ConvertTime::now_stamp())
                return true;
        }
    }
    return false;
}

}  // namespace

// The strings are the names by which scene data sets the fields and buttons send the messages, so
// they have to stay in step with that data. Members left out here, such as myalloc, are set in
// code.
void MenuControl::describe(Schema& schema) {
    schema.field("avatar", &MenuControl::avatar);
    schema.field("arma_pos_ref", &MenuControl::arma_pos_ref);
    schema.field("calabaza", &MenuControl::calabaza);
    schema.field("ui_weapon_name", &MenuControl::ui_weapon_name);
    schema.field("ui_power_value", &MenuControl::ui_power_value);
    schema.field("ui_maxzoom_value", &MenuControl::ui_maxzoom_value);
    schema.field("ui_stability_value", &MenuControl::ui_stability_value);
    schema.field("ui_capacity_value", &MenuControl::ui_capacity_value);
    schema.field("ui_infrared_value", &MenuControl::ui_infrared_value);
    schema.field("UINews", &MenuControl::UINews);
    schema.field("texto_change", &MenuControl::texto_change);
    schema.field("btn_firstweapon", &MenuControl::btn_firstweapon);
    schema.field("btn_secondweapon", &MenuControl::btn_secondweapon);
    schema.field("musicmenu_prefab", &MenuControl::musicmenu_prefab);
    schema.field("ui_options", &MenuControl::ui_options);
    schema.field("popup_require_internet", &MenuControl::popup_require_internet);
    schema.field("ui_requireinternet", &MenuControl::ui_requireinternet);
    schema.field("notification_upgradeCompleted", &MenuControl::notification_upgradeCompleted);
    schema.message("load_next_scene", &MenuControl::load_next_scene);
    schema.message("CloseRequireInternet", &MenuControl::CloseRequireInternet);
    schema.message("load_mejora_scene", &MenuControl::load_mejora_scene);
    schema.message("load_shop_scene", &MenuControl::load_shop_scene);
    schema.message("go_shop_spankys", &MenuControl::go_shop_spankys);
    schema.message("go_shop_bullets", &MenuControl::go_shop_bullets);
    schema.message("go_shop_missiles", &MenuControl::go_shop_missiles);
    schema.message("go_shop_radarcells", &MenuControl::go_shop_radarcells);
    schema.message("press_dog_icon", &MenuControl::press_dog_icon);
    schema.message("open_options", &MenuControl::open_options);
    schema.message("emailus", &MenuControl::emailus);
    schema.message("create_weapons", &MenuControl::create_weapons);
    schema.message("updateWeaponTexts", &MenuControl::updateWeaponTexts);
    schema.message("show_firstweapon", &MenuControl::show_firstweapon);
    schema.message("show_secondweapon", &MenuControl::show_secondweapon);
}

void MenuControl::on_create() {
    load_language().check_language();
    // She outlives the scene just long enough to hand the weapons back.
    if (avatar) avatar->object().root().keep_across_scenes();
    myalloc = find_component<AllocateObjects>();
}

void MenuControl::on_start() {
    cinderwake().ultima_pantalla_visitada = "Main Screen";
    cinderwake().MODE_TRAILER = false;
    // Cleared before open_options may run below, since that call sets the flag again. In the other
    // order the options would be open while the back key took the menu for one without a window.
    cinderwake().is_ui_window_opened = false;
    input().gestures.swiped.connect(*this, &MenuControl::OnSwipe);
    start_music();
    load_menu_settings();
    if (cinderwake().open_ui_options) open_options();
    if (preferences().has(preference_key::explorer_available(1)))
        after(explorer_delay, "crear_explorer", &MenuControl::crear_explorer);
    // Before the weapons are shown, since it may take one back.
    Gifts::UnlockFireStorm();
    create_weapons();

    enter_extreme_mode();
    // Sets show_tut, which greet_player reads to decide whether a review may be asked for.
    start_tutorial();
    seed_zombie_event();
    greet_player();

    // Relies on enter_extreme_mode having set the flag during this same start.
    if (cinderwake().MODE_EXTREMEv2) SaveLoadData::saveInt(save_key::weapon_unlocked(WeaponId::cutter), 1);
    engine().system<PreferenceKeeper>().begin_save();
    if (notification_upgradeCompleted && has_finished_upgrade())
        notification_upgradeCompleted->set_active(true);
}

void MenuControl::on_destroy() {
    // The models go first, while the avatar still exists. Being kept across scenes, she is not
    // removed along with the menu's scene, so without the destroy below each visit would leave
    // another one behind.
    put_models_away();
    if (!avatar) return;
    avatar->object().root().set_active(false);
    avatar->object().root().destroy();
}

void MenuControl::start_music() {
    // The music object survives scene changes and is found by this name on the next visit. Were it
    // named differently, a second one would start playing over the first.
    if (!find_object("MusicMenu")) instantiate_named(musicmenu_prefab, "MusicMenu")->keep_across_scenes();
}

void MenuControl::start_tutorial() {
    show_tut = tutorial_step();
    if (show_tut == 0) return;
    // The step is sent only if an overlay was made; show_tut keeps its value either way.
    if (const Ref<Object> overlay = create_tutorial_overlay()) overlay->send("ActivarTutorialMenu", show_tut);
}

void MenuControl::greet_player() {
    pay_owed_prizes();
    ConvertTime::CalculateisNextDay();
    rewards.DoExplorerRewardLogic();
    rewards.DoDailyRewardLogic(gifts.giftOpened);
    rewards.DoAppoxeeRewardLogic();
    offers.DoOffersLogic();
    // A tutorial rules the review out, and so do a reward and an offer together. One of the two
    // alone does not: with a reward shown and no offer, the player may still be asked.
    if (show_tut == 0 && !(rewards.rewardShown && offers.offerShown)) ask_for_review();
}

void MenuControl::crear_explorer() {
    instantiate_named("Prefabs/ui_explorer", "ui_explorer");
}

void MenuControl::load_next_scene() {
    // Without a network the player stays in the menu, and neither the selection nor the saved
    // weapons change.
    if (!host().device().network_reachable) {
        ui_requireinternet->set_text(load_language().gettext("REQUIERE CONEXION A INTERNET"));
        return popup_require_internet->set_active(true);
    }
    // A mission starts with the primary weapon, even if the secondary was the last one on show.
    // The selection is set first because the next line saves it.
    weapons_manager().id_arma_selected = weapons_manager().id_arma_primaria;
    SaveLoadData::saveInt(save_key::selected_weapon, weapons_manager().id_arma_selected);
    SaveLoadData::saveInt(save_key::primary_weapon, weapons_manager().id_arma_primaria);
    SaveLoadData::saveInt(save_key::secondary_weapon, weapons_manager().id_arma_secundaria);
    load_scene("missions");
}

void MenuControl::open_shop_on(int item) {
    // The item travels in the shared state, so it has to be set before the shop's scene is loaded.
    cinderwake().shop_show_id_weapon = item;
    load_shop_scene();
}

void MenuControl::go_shop_spankys() {
    open_shop_on(WeaponId::slow_motion);
}

void MenuControl::go_shop_bullets() {
    open_shop_on(WeaponId::hollow_bullets);
}

void MenuControl::go_shop_missiles() {
    open_shop_on(WeaponId::missiles);
}

void MenuControl::go_shop_radarcells() {
    open_shop_on(WeaponId::radar_cells);
}

void MenuControl::open_options() {
    // Works as a switch, so a caller who wants the window closed must first check that it is open.
    // The shared flag always follows the panel, which keeps the back key and the swipes in
    // agreement with what is on screen.
    const bool opens = !ui_options->is_active_self();
    cinderwake().is_ui_window_opened = opens;
    ui_options->set_active(opens);
    if (!opens) return;
    // Uses up the request that on_start acts on, so the next visit to the menu does not open the
    // options by itself.
    cinderwake().open_ui_options = false;
    ui_options->send("update_ui");
}

void MenuControl::emailus() {
    write_to_support();
}

void MenuControl::OnSwipe(const Swipe& swipe) {
    if (cinderwake().is_ui_window_opened) return;
    // Where the swipe began decides. One that starts on the news belongs to the news even when it
    // runs up or down and moves nothing, so it never changes the weapon too.
    if (UINews && UINews->IsInsideContent(object().component<Camera>()->screen_to_world({swipe.start, 0}))) {
        if (swipe.direction == SwipeDirection::left) UINews->MoveNext();
        if (swipe.direction == SwipeDirection::right) UINews->MovePrevious();
        return;
    }
    if (avatar) return;  // A swipe turns her instead.
    // The new content comes in from the side the finger leaves: left brings the second weapon,
    // right the first.
    if (swipe.direction == SwipeDirection::left) show_secondweapon();
    if (swipe.direction == SwipeDirection::right) show_firstweapon();
}

}  // namespace ashfall
