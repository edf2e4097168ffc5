/*
 * Draws the page of one region and turns between pages. Turning a page or choosing a type ends in
 * update_mission, which settles a playable type, loads its mission into the shared load_mission()
 * record, and then has the cards and texts drawn from that record. region and region_unlocked must
 * match before it runs, as turn_to ensures. One more page, the extreme mode's, follows the last
 * region; it has no mission, and the active showcase is what marks it as the current page.
 */
#include <algorithm>
#include <array>

#include "core/missions/goal_text.h"
#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "economy/shop/weapon_stand.h"
#include "frontend/missions/mission_select.h"
#include "frontend/missions/type_button.h"
#include "platform/base/text.h"
#include "platform/input/gestures.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

// Completion is a special value stored in place of the progress, so it is tested by equality and
// not against the number of missions.
bool is_completed(int type) {
    return load_mission().last_unlocked_of_type(type) == cinderwake().nivel_id_completado;
}

}  // namespace

// The array order must follow the numbering of MissionType, with campaign at 0 and daily at 3.
// at() throws for a type outside those four.
btn_missionbox& MissionControl::button_of(int type) const {
    const std::array buttons{diary_btn, zombieday_btn, specialday_btn, dailyday_btn};
    return *buttons.at(type - MissionType::campaign);
}

void MissionControl::update_mission() {
    const int page = load_mission().available_regions.index_of(region);
    // The titles run parallel to available_regions, so the place in the list is the index, not the
    // region's number. The region must be in the list.
    load_mission().actual_map_title = load_mission().maps_titles[page];
    // The titles file is the same for everyone; each title is also a key of the language tables.
    title->set_text(load_language().gettext(load_mission().actual_map_title));
    backdrop->set_image(format("missions/region_{}", region));
    // The first page has nothing before it, but the last region still has the extreme page after
    // it, so the next arrow stays.
    previous_arrow->set_active(page != 0);
    next_arrow->set_active(true);
    showcase->set_active(false);
    show_missions(is_region_open());
    locked_panel->set_active(!is_region_open());

    load_mission().busca_misiones_existentes(region);
    // The type is written back because update_type_buttons compares each card with it to find the
    // selected one.
    const int type = load_mission().last_type_mission_selected = playable_type();
    see_superzombies->set_active(type == MissionType::superzombie);
    see_place->set_active(type != MissionType::superzombie);
    mission_selected_id = load_mission().last_unlocked_of_type(type);
    load_mission().last_mission_number_selected = mission_selected_id;
    const bool is_loaded = load_mission().carga_mision("", region, type, mission_selected_id);

    // Must come before has_mission is worked out, since it sets the button_blocked read there.
    update_type_buttons();
    // A finished campaign hands over to the superzombie days even before they open: nothing is playable then.
    has_mission = is_loaded && is_region_open() && !button_of(type).button_blocked;
    details->set_active(has_mission);
    play_button->object().set_active(has_mission);
    if (!is_region_open()) show_locked_page();
    show_objective();
    show_equipment();
}

void MissionControl::show_missions(bool shown) {
    details->set_active(shown);
    play_button->object().set_active(shown);
    level_editor_entry->set_active(shown);
    for (const int type : official_mission_types) button_of(type).object().set_active(shown);
}

// Each test passes its result to the next, so the order matters. With daily saved but not ready,
// and the campaign completed, the type goes from daily to campaign to superzombie. Special is the
// end of the chain and is returned even when completed.
int MissionControl::playable_type() const {
    int type =
        std::clamp(load_mission().last_type_mission_selected, MissionType::campaign, MissionType::daily);
    if (type == MissionType::daily && SaveLoadData::loadInt(save_key::daily_mission_ready(region)) == 0)
        type = MissionType::campaign;
    if (type == MissionType::campaign && is_completed(type)) type = MissionType::superzombie;
    if (type == MissionType::superzombie && is_completed(type)) type = MissionType::special;
    return type;
}

void MissionControl::update_type_buttons() {
    for (const int type : official_mission_types) {
        const int progress = load_mission().last_unlocked_of_type(type);
        const int total = load_mission().missions_of_type(type).count();
        const bool is_open = progress >= 1 && total > 0;
        btn_missionbox& button = button_of(type);
        button.number_region = region;
        button.type_mission = type;
        button.button_selected = type == load_mission().last_type_mission_selected;
        button.button_blocked = !is_open || !is_region_open();
        button.number_mission = is_open ? progress : 0;
        button.number_total_missions = is_open ? total : 0;
        // Reads the fields set above, so it has to come last. It may also clear button_selected on
        // a daily card that is not ready.
        button.update_button();
    }
}

void MissionControl::show_objective() {
    objective_text->set_text(
        goal_text(load_mission().mission_zombies_objetive, load_mission().human_died_permitted));
    reward_text->set_number(load_mission().mission_reward);

    // A mission fresh from the editor has a key that no language knows yet.
    const std::string description = load_language().gettext(load_mission().mission_description);
    description_text->set_text(description == load_mission().mission_description ? "" : description);
}

// The choice goes into the save store; last_type_mission_selected is not set here but settled in
// update_mission. The campaign skips the blocked test, though a completed type is refused
// whichever it is.
void MissionControl::choose_type(int type) {
    if (cinderwake().is_ui_window_opened || is_completed(type)) return;
    if (type != MissionType::campaign && button_of(type).button_blocked) return;
    if (type == MissionType::daily && !dailyday_btn->couldplay) return;
    SaveLoadData::saveInt(save_key::last_selected_type(region), type);
    update_mission();
}

void MissionControl::on_swipe(const Swipe& swipe) {
    if (swipe.direction == SwipeDirection::left) next_region();
    if (swipe.direction == SwipeDirection::right) previous_region();
}

void MissionControl::previous_region() {
    if (cinderwake().is_ui_window_opened) return;
    const CheckedList<int>& regions = load_mission().available_regions;
    // The extreme page counts as one past the last region: with 5 regions it is page 5, and going
    // back gives index 4. On the first page the index stays at 0.
    const int page = showcase->is_active_self() ? regions.count() : regions.index_of(region);
    turn_to(regions[std::max(page - 1, 0)]);
    // Region 1 is open even without its saved flag, and turn_to remembers a region only when that
    // flag is 1.
    if (region == 1) SaveLoadData::saveInt(save_key::last_selected_region, region);
    screen_capture().logger_add_line(format("MIRAS LA REGION ANTERIOR {}", region));
}

void MissionControl::next_region() {
    if (cinderwake().is_ui_window_opened) return;
    const CheckedList<int>& regions = load_mission().available_regions;
    const int page = regions.index_of(region) + 1;
    if (showcase->is_active_self() || !regions.has_index(page)) return show_extreme_page();
    turn_to(regions[page]);
    screen_capture().logger_add_line(format("MIRAS LA REGION SIGUIENTE {}", region));
}

void MissionControl::turn_to(int target) {
    if (!load_mission().existeregion(target)) return;
    region = target;
    region_unlocked = SaveLoadData::loadInt(save_key::region_unlocked(region));
    if (region_unlocked == 1) SaveLoadData::saveInt(save_key::last_selected_region, region);
    update_mission();
}

void MissionControl::show_extreme_page() {
    title->set_text(load_language().gettext("MODE EXTREME"));
    previous_arrow->set_active(true);
    next_arrow->set_active(false);
    show_missions(false);
    has_mission = false;
    locked_panel->set_active(false);
    showcase->set_active(true);
    // A count rather than a region chosen by the player, so region_unlocked does not describe it.
    // Leaving through turn_to sets both again.
    region = load_mission().available_regions.count();
    // The model is built on the first visit and kept; later visits only switch the showcase on.
    if (WEAPON26) return;
    WEAPON26 = create_weapon_model(WeaponId::cutter, showcase_anchor);
    spin_weapon_model(*WEAPON26);
}

}  // namespace ashfall
