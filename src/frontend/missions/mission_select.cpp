/*
 * Opens mission select: it settles which region and mission type to show, announces news, then
 * leaves the drawing to update_mission. The steps of on_start have a fixed order because each
 * leaves state for the next: the catalogue comes first, the region chosen decides which saved keys
 * are read, and region_unlocked must be known before the page is drawn. News travels through the
 * save store, where take_news reads a key and deletes it. The game state's is_ui_window_opened
 * ties the boxes to the page, whose region and type controls do nothing while it is set.
 */
#include "frontend/missions/mission_select.h"

#include <algorithm>

#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "core/weapons/weapon_table.h"
#include "economy/upper_menu.h"
#include "frontend/loading_overlay.h"
#include "frontend/missions/type_button.h"
#include "frontend/notes/note_slot.h"
#include "frontend/notes/story_notes.h"
#include "frontend/tutorial/walkthrough.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

using Screen = MissionControl;

constexpr int superzombies_in_a_region = 4;
/// Counted over the first two regions, by the superzombie days reached.
constexpr int superzombies_for_the_editor = 6;

// The cap keeps one region from earning the editor alone: a saved day of 7 counts as 4, so at
// least 2 must come from the other region.
int superzombie_days_reached(int region) {
    const int day = SaveLoadData::loadInt(save_key::last_unlocked_mission(region, MissionType::superzombie));
    return std::min(day, superzombies_in_a_region);
}

/// Reads a piece of news from the save store and forgets it there.
int take_news(std::string_view key) {
    const int news = SaveLoadData::loadInt(key);
    // Deleting at once makes the announcement happen a single time. Zero stands for no news, so a
    // zero cannot itself be announced.
    if (news != 0) SaveLoadData::deleteKey(key);
    return news;
}

}  // namespace

// Binds members to string names. The compiler checks the member pointers but not the strings, so a
// mistyped name still builds.
void MissionControl::describe(Schema& schema) {
    schema.field("upper_menu", &Screen::upper_menu);
    schema.field("message_box", &Screen::message_box);
    schema.field("ui_box_recomended", &Screen::ui_box_recomended);
    schema.field("ui_box_obligatoriobetterweapon", &Screen::ui_box_obligatoriobetterweapon);
    schema.field("ui_box_accept", &Screen::ui_box_accept);
    schema.field("ui_box_aceptar_con_shop", &Screen::ui_box_aceptar_con_shop);

    schema.field("title", &Screen::title);
    schema.field("backdrop", &Screen::backdrop);
    schema.field("previous_arrow", &Screen::previous_arrow);
    schema.field("next_arrow", &Screen::next_arrow);
    schema.field("diary_btn", &Screen::diary_btn);
    schema.field("zombieday_btn", &Screen::zombieday_btn);
    schema.field("specialday_btn", &Screen::specialday_btn);
    schema.field("dailyday_btn", &Screen::dailyday_btn);
    schema.field("play_button", &Screen::play_button);
    schema.field("play_caption", &Screen::play_caption);

    schema.field("details", &Screen::details);
    schema.field("see_superzombies", &Screen::see_superzombies);
    schema.field("see_place", &Screen::see_place);
    schema.field("objective_text", &Screen::objective_text);
    schema.field("description_text", &Screen::description_text);
    schema.field("reward_text", &Screen::reward_text);
    schema.field("lent_panel", &Screen::lent_panel);
    schema.field("lent_anchor", &Screen::lent_anchor);
    schema.field("lent_name", &Screen::lent_name);
    schema.field("recommendation_panel", &Screen::recommendation_panel);
    schema.field("tag_template", &Screen::tag_template);
    schema.field("primary_icon", &Screen::primary_icon);
    schema.field("secondary_icon", &Screen::secondary_icon);
    schema.field("recommendation_heading", &Screen::recommendation_heading);
    schema.field("improve_button", &Screen::improve_button);
    schema.field("best_weapon_button", &Screen::best_weapon_button);
    schema.field("best_weapon_name", &Screen::best_weapon_name);

    schema.field("locked_panel", &Screen::locked_panel);
    schema.field("unlock_button", &Screen::unlock_button);
    schema.field("locked_text", &Screen::locked_text);
    schema.field("unlock_price_text", &Screen::unlock_price_text);
    schema.field("notes_background", &Screen::notes_background);
    schema.field("note_slots", &Screen::note_slots);

    schema.field("level_editor_entry", &Screen::level_editor_entry);
    schema.field("developer_editor_entry", &Screen::developer_editor_entry);
    schema.field("editor_lock", &Screen::editor_lock);
    schema.field("editor_button", &Screen::editor_button);
    schema.field("editor_caption", &Screen::editor_caption);
    schema.field("editor_counter", &Screen::editor_counter);
    schema.field("showcase", &Screen::showcase);
    schema.field("showcase_anchor", &Screen::showcase_anchor);

    schema.message("update_mission", &Screen::update_mission);
    schema.message("previous_region", &Screen::previous_region);
    schema.message("next_region", &Screen::next_region);
    schema.message("press_diary_days", &Screen::press_diary_days);
    schema.message("press_zombies_days", &Screen::press_zombies_days);
    schema.message("press_special_days", &Screen::press_special_days);
    schema.message("press_daily_days", &Screen::press_daily_days);
    schema.message("press_unlockMap", &Screen::press_unlockMap);
    schema.message("show_notes", &Screen::show_notes);
    schema.message("show_note_1", &Screen::show_note_1);
    schema.message("show_note_2", &Screen::show_note_2);
    schema.message("show_note_3", &Screen::show_note_3);
    schema.message("show_note_4", &Screen::show_note_4);
    schema.message("play", &Screen::play);
    schema.message("atras", &Screen::atras);
    schema.message("show_best_weapon", &Screen::show_best_weapon);
    schema.message("load_mejora_scene", &Screen::load_mejora_scene);
    schema.message("load_mymissions", &Screen::load_mymissions);
    schema.message("load_zombies_room", &Screen::load_zombies_room);
    schema.message("load_scenepreview", &Screen::load_scenepreview);
    schema.message("mode_editor", &Screen::mode_editor);
}

void MissionControl::on_start() {
    cinderwake().ultima_pantalla_visitada = "Mission Screen";
    cinderwake().TryToInitCounter();
    myloader = ui_loading_scene::find_or_create();
    // Cleared before the steps below, because congratulate sets is_ui_window_opened again when
    // there is news. Clearing it later would let the page answer swipes behind the box.
    cinderwake().is_ui_window_opened = cinderwake().open_ui_options = false;
    cinderwake().MODE_LEVEL_LOCAL_EDITOR = cinderwake().MODE_TEST_LOCALMISSION = false;
    developer_editor_entry->set_active(cinderwake().MODE_DEVELOPER);
    if (cinderwake().MODE_DEVELOPER) instantiate("Prefabs/simulator");
    if (cinderwake().MODE_EXTREME) enter_extreme_mode();
    show_upper_menu(upper_menu);
    input().gestures.swiped.connect(*this, &Screen::on_swipe);

    load_catalogue();
    check_unlock_notes();
    choose_first_region();
    announce_new_type();
    // Read once the region is final and before update_mission, which asks is_region_open. A value
    // left from another region could show the wrong page, locked or open.
    region_unlocked = SaveLoadData::loadInt(save_key::region_unlocked(region));
    // The exchange reads the flag and clears it in one step, so the reset to the campaign is
    // skipped for one opening of the screen only.
    if (!std::exchange(cinderwake().hasupdateeweapon, false)) {
        // Region 1's key, whichever region is shown: the others keep their type.
        load_mission().last_type_mission_selected = MissionType::campaign;
        SaveLoadData::saveInt(save_key::last_selected_type(1), MissionType::campaign);
    }
    update_mission();

    start_mission_select_walkthrough();
    check_editor_button();
    screen_capture().logger_add_line("MENU MISIONES");
}

// Opens the final region and queues its announcement once: after that the saved flag is no longer
// 0 and the method returns early. It has to run before choose_first_region, which reads the queued
// news.
void MissionControl::enter_extreme_mode() {
    instantiate("Prefabs/modeextreme");
    const std::string last_region_key = save_key::region_unlocked(final_region);
    if (cinderwake().MODE_EXTREMEv2 || SaveLoadData::loadInt(last_region_key) != 0) return;
    SaveLoadData::saveInt(last_region_key, 1);
    SaveLoadData::saveInt(save_key::region_to_announce, final_region);
}

// Must run before choose_first_region and update_mission: the first falls back on regions[0], and
// the second indexes maps_titles by the region's place in available_regions.
void MissionControl::load_catalogue() {
    if (weapons_manager().load_if_needed()) log_debug("MissionControl: CARGA ARMAMENTO POR DEFECTO");
    save_missions().checkpath();
    if (!cinderwake().MODE_LEVEL_LOADFROMRESOURCES) save_missions().copy_built_in_missions_once();
    load_mission().check_available_regions();
    load_mission().load_regions_names();
}

void MissionControl::check_unlock_notes() {
    award_story_notes();
    // Kept in a variable instead of being called inside the condition, where && would skip it
    // whenever no note is waiting.
    const bool opened_a_region = open_regions_won_by_notes();
    if (cinderwake().show_note_unlocked != 0 && !opened_a_region) show_notes();
}

// A region waiting to be announced wins over the one last looked at, and last_map_played serves
// when no selection has been saved.
void MissionControl::choose_first_region() {
    const CheckedList<int>& regions = load_mission().available_regions;
    region = take_news(save_key::region_to_announce);
    if (region != 0)
        congratulate(load_language().gettext("NEW PLACE UNLOCKED!"));
    else
        region = SaveLoadData::loadInt(save_key::last_selected_region, load_mission().last_map_played);
    // The number may name a region that is not in the list, for which index_of gives a negative
    // result. The fallback needs a list with at least one region.
    if (regions.index_of(region) < 0) region = regions[0];
}

// Needs the region to be chosen, since the type is saved under that region's key. A value outside
// superzombie to daily is still announced but not saved.
void MissionControl::announce_new_type() {
    const int type = take_news(save_key::type_to_announce);
    if (type == 0) return;
    congratulate(load_language().gettext("NEW MODE UNLOCKED!"));
    if (type >= MissionType::superzombie && type <= MissionType::daily)
        SaveLoadData::saveInt(save_key::last_selected_type(region), type);
    if (type == MissionType::daily) load_mission().last_type_mission_selected = type;
}

// Marks a window as open, which makes previous_region, next_region and choose_type return early.
// update_mission ignores the flag, so on_start can still draw the page behind the box.
void MissionControl::congratulate(const std::string& news) {
    cinderwake().is_ui_window_opened = true;
    const Ref<Object> box = instantiate(message_box);
    box->send("changetext", load_language().gettext("CONGRATULATIONS"));
    box->send("changetext2", news);
}

void MissionControl::check_editor_button() {
    // The result may be negative: 4 and 4 days give -2, which counts as open. With 4 and 1 it is
    // 1, so the lock stays and the counter shows 1.
    const int missing =
        superzombies_for_the_editor - superzombie_days_reached(1) - superzombie_days_reached(2);
    const bool is_open = missing <= 0;
    editor_lock->set_active(!is_open);
    editor_button->object().component<Sprite>()->set_alpha(is_open ? 1 : 0.5f);
    editor_caption->set_alpha(is_open ? 0.6f : 0.3f);
    // In developer mode the button works early, while the lock, the faded look and the counter
    // stay.
    editor_button->set_enabled(is_open || cinderwake().MODE_DEVELOPER);
    if (is_open) return;
    // The first superzombie day is reached without killing one.
    editor_counter->set_text(format(
        "{} {}", load_language().gettext("UNLOCK"),
        load_language().counted("superzombies to beat", std::min(missing, superzombies_for_the_editor - 1))));
}

}  // namespace ashfall
