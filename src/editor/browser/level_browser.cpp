/*
 * Turns the store's local levels into cards and starts play or editing on the chosen one.
 * list_levels fills server_maps().local_maps and loadMissions builds a card from each entry that
 * passes the filter. A press on a card comes back through select_local_map, which keeps the choice
 * both here and in the store. Playing and editing pass through take_up, which loads the level, and
 * end in enter_map, which sets the mode flags and opens the loaded mission's scene.
 */
#include "editor/browser/level_browser.h"

#include "core/missions/goal_text.h"
#include "core/missions/mission_files.h"
#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "core/state/window_flag.h"
#include "core/text/language.h"
#include "economy/energy_bar.h"
#include "editor/browser/level_row.h"
#include "frontend/loading_overlay.h"
#include "frontend/widgets/notice.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

using Browser = ServerMapsRequest;

constexpr float row_step = 35;
constexpr float length_per_row = 50, list_margin = 70;
constexpr float play_delay = 0.1f;

}  // namespace

void ServerMapsRequest::describe(Schema& schema) {
    schema.field("tutorial_obj", &Browser::tutorial_obj);
    schema.field("main_obj", &Browser::main_obj);
    schema.field("scrollableArea", &Browser::scrollableArea);
    schema.field("mission_template", &Browser::mission_template);
    schema.field("content_list", &Browser::content_list);
    schema.field("tagsbase", &Browser::tagsbase);
    schema.field("description_mission", &Browser::description_mission);
    schema.field("selectedlevel_regionicon", &Browser::selectedlevel_regionicon);
    schema.field("selectedlevel_name", &Browser::selectedlevel_name);
    schema.field("selectedlevel_region", &Browser::selectedlevel_region);
    schema.field("selectedlevel_description", &Browser::selectedlevel_description);
    schema.field("selectedlevel_mode", &Browser::selectedlevel_mode);
    schema.field("selectedlevel_helicoptero", &Browser::selectedlevel_helicoptero);
    schema.field("reward_obj", &Browser::reward_obj);
    schema.field("ui_completed_obj", &Browser::ui_completed_obj);
    schema.field("reward_text", &Browser::reward_text);
    schema.field("btns_local", &Browser::btns_local);
    schema.field("btns_external", &Browser::btns_external);
    schema.field("btn_example", &Browser::btn_example);
    schema.message("open_create_ui", &Browser::open_create_ui);
    schema.message("open_download_ui", &Browser::open_download_ui);
    schema.message("share_local_mission", &Browser::share_local_mission);
    schema.message("edit_local_mission", &Browser::edit_local_mission);
    schema.message("play_external_mission", &Browser::play_external_mission);
    schema.message("show_tutorial", &Browser::show_tutorial);
    schema.message("skip_invitation", &Browser::skip_invitation);
    schema.message("go_back", &Browser::go_back);
    // Each filter button has a message of its own, bound to an instance of filter that passes its
    // tag on to filterByTag.
    schema.message("filterByTag_0", &Browser::filter<LevelTag::own>);
    schema.message("filterByTag_1", &Browser::filter<LevelTag::friends>);
    schema.message("filterByTag_2", &Browser::filter<LevelTag::downloaded>);
    schema.message("filterByTag_3", &Browser::filter<LevelTag::example>);
}

// The cards must be listed before reopen_share_dialog, which searches them. The window flag is
// cleared because go_back does nothing while it is set.
void ServerMapsRequest::on_start() {
    cinderwake().ultima_pantalla_visitada = "EditorMenu Screen";
    cinderwake().is_ui_window_opened = false;
    myloader = ui_loading_scene::find_or_create();
    list_levels();
    reopen_share_dialog();
    // Only a stored value of exactly 1 keeps the invitation hidden.
    show_invitation(preferences().get_int(level_key::tutorial_hidden) != 1);
    server_maps().Load_ZombiesFile();
}

void ServerMapsRequest::list_levels() {
    save_missions().checkpath();
    load_mission().load_regions_names();
    server_maps().getFilesfromLocalFolder();
    loadMissions();
}

void ServerMapsRequest::reopen_share_dialog() {
    // The name is taken and cleared in one step, so a finished test reopens the dialog once and
    // not on each later visit.
    const std::string tested = std::exchange(cinderwake().TestScene, "");
    for (const Ref<localmission_info>& row : localmission_infos) {
        if (row->mymapainfo.path != tested) continue;
        // Selecting comes first, because the share dialog reads the browser's chosen level when it
        // starts.
        row->select_this_mission();
        return share_local_mission();
    }
}

void ServerMapsRequest::show_invitation(bool shown) {
    tutorial_obj->set_active(shown);
    main_obj->set_active(!shown);
}

// Rebuilds the whole row of cards. The details are hidden because the card they were opened from
// is destroyed here.
void ServerMapsRequest::loadMissions() {
    description_mission->set_active(false);
    // The list is emptied as it is walked, so it holds no destroyed cards when the new ones are
    // added.
    for (const Ref<localmission_info>& row : std::exchange(localmission_infos, {})) row->object().destroy();
    mission_template->set_active(false);
    for (const std::optional<ServerMaps::mapainfo>& level : server_maps().local_maps) {
        // An entry without a level is skipped, and so is one whose tag differs from the filter,
        // unless no filter is set.
        if (!level || (tagFiltered != no_filter && level->tagtype != tagFiltered)) continue;
        // The place counts the cards made so far and not the levels visited, so filtered levels
        // leave no gaps: the third card shown stands 2 * 35 = 70 from the template.
        const auto place = static_cast<float>(localmission_infos.size());
        const Ref<Object> copy = duplicate(*mission_template, content_list);
        copy->set_local_position(mission_template->local_position() + axis::right * row_step * place);
        copy->set_name("level_" + level->path);
        copy->set_active(true);
        localmission_info& row = *localmission_infos.emplace_back(copy->component<localmission_info>());
        // This must be set before update_info, which reads the browser's filter through it.
        row.myserverrequest = this;
        row.mymapainfo = *level;
        row.update_info();
    }
    // Three cards give a length of 3 * 50 + 70 = 220, and an empty list still has the margin of
    // 70.
    scrollableArea->set_content_length(static_cast<float>(localmission_infos.size()) * length_per_row +
                                       list_margin);
    scrollableArea->set_value(0);
}

void ServerMapsRequest::select_local_map(const ServerMaps::mapainfo& mymapa) {
    local_mapainfo_selected = server_maps().local_map_selected = mymapa;
    // Every card loses its mark here, including the one pressed, which sets its own mark again
    // after this call returns.
    for (const Ref<localmission_info>& row : localmission_infos) {
        row->isselected = false;
        row->update_info();
    }

    description_mission->set_active(true);
    selectedlevel_name->set_text(mymapa.description);
    selectedlevel_regionicon->set_image(region_picture(mymapa.region));
    // Regions count from 1 while titles are indexed from 0, so region 3 takes title 2. A region
    // beyond the last title shows an empty text.
    const bool has_title = mymapa.region <= load_mission().maps_titles.count();
    selectedlevel_region->set_text(
        has_title ? load_language().gettext(load_mission().maps_titles[mymapa.region - 1]) : "");
    selectedlevel_description->set_text(goal_text(mymapa.zombies, mymapa.humans));
    selectedlevel_mode->set_text(server_maps().modefrommission(mymapa.difficult));
    selectedlevel_helicoptero->set_active(mymapa.helicopter > 0);
    ui_completed_obj->set_active(mymapa.istestedOK);
    // The reward is offered only for a level that is not yet completed and that the user did not
    // make.
    reward_obj->set_active(!mymapa.istestedOK && !mymapa.iscreatedbyuser);
    reward_text->set_number(mymapa.difficult);

    // Exactly one of the three groups of buttons is shown. Being downloaded is tested first, so a
    // downloaded level gets the external buttons even if its author is example_author.
    const bool is_example = !mymapa.isdownloaded && mymapa.id_user == ServerMaps::example_author;
    btns_external->set_active(mymapa.isdownloaded);
    btn_example->set_active(is_example);
    btns_local->set_active(!mymapa.isdownloaded && !is_example);
}

void ServerMapsRequest::filterByTag(int tagSelected) {
    tagFiltered = tagSelected == tagFiltered ? no_filter : tagSelected;
    log_debug("Filter by:{}", tagFiltered);
    // A mark's index is its tag. With no_filter, which is -1, no index matches and no mark is lit.
    for (int tag = 0; tag < std::ssize(tagsbase); ++tag)
        tagsbase[tag]->color = filter_mark_color(tag == tagFiltered);
    loadMissions();
}

// The path is used before list_levels, because mymapa may belong to a card that the rebuild
// destroys. Nothing here may read it afterwards.
void ServerMapsRequest::delete_local_mission(const ServerMaps::mapainfo& mymapa) {
    server_maps().delete_local_mission(mymapa.path);
    list_levels();
}

void ServerMapsRequest::open_create_ui() {
    instantiate("Prefabs/ui_create_level");
}

void ServerMapsRequest::open_download_ui() {
    instantiate("Prefabs/ui_download_level");
}

void ServerMapsRequest::share_local_mission() {
    instantiate("Prefabs/ui_share_level");
}

// On success the level's mission is loaded and local_map_selected names it. On failure the store's
// selection stays as it was and the player sees a notice, with a general text when the store gives
// no reason.
bool ServerMapsRequest::take_up(const ServerMaps::mapainfo& level) {
    if (!server_maps().carga_local_mision_inLoadMission(level.path)) {
        const std::string why = server_maps().refusal(level.path);
        Notice::show(why.empty() ? load_language().gettext("This level cannot be read.") : why);
        return false;
    }
    server_maps().local_map_selected = level;
    return true;
}

void ServerMapsRequest::edit_local_mission() {
    if (local_mapainfo_selected && take_up(*local_mapainfo_selected)) enter_map(true);
}

void ServerMapsRequest::play_external_mission() {
    if (local_mapainfo_selected) play(*local_mapainfo_selected);
}

// Checks everything that can stop a start before a heart is taken, so a level that cannot be read
// costs nothing. The scene must hold a HeartsControl, since the result of the search is used
// unchecked.
bool ServerMapsRequest::play(const ServerMaps::mapainfo& level) {
    HeartsControl& energy = *find_component<HeartsControl>();
    if (energy.presstoplay || !take_up(level)) return false;
    // The level has already been taken up here, so it is the current mission even when the energy
    // popup is shown instead.
    if (energy.actual_hearts <= 0) {
        energy.show_more_energy();
        return false;
    }
    if (pressplay) return false;
    // Both flags are set before the heart goes, so a second press during the 0.1 second delay
    // returns false and does not spend another.
    pressplay = energy.presstoplay = true;
    energy.delete_heart();
    after(play_delay, "play_local_mission", &Browser::play_local_mission);
    window_flag().hold(*this);
    return true;
}

void ServerMapsRequest::play_local_mission() {
    enter_map(false);
}

void ServerMapsRequest::create_new_local_mission() {
    log_debug("create new local mission in:{}", load_mission().scenename);
    enter_map(true);
}

// The two flags are kept opposite, and the scene comes from the current mission. A level must
// therefore have been taken up or created before this is called.
void ServerMapsRequest::enter_map(bool to_edit) {
    cinderwake().MODE_LEVEL_LOCAL_EDITOR = to_edit;
    cinderwake().MODE_TEST_LOCALMISSION = !to_edit;
    myloader->LoadScene(load_mission().scenename);
}

void ServerMapsRequest::show_tutorial() {
    // The empty level has to exist before the next call, which only opens whatever mission is
    // current.
    server_maps().create_empty_local_mision(server_maps().next_level_name(), server_maps().author_id(),
                                            load_language().gettext("TUTORIAL"), 1,
                                            ServerMaps::difficulty_step, 0);
    create_new_local_mission();
}

void ServerMapsRequest::go_back() {
    // While a dialog is open the press is ignored, so the screen cannot change beneath it.
    if (!cinderwake().is_ui_window_opened) load_scene("missions");
}

}  // namespace ashfall
