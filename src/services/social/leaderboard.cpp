/*
 * Builds the leaderboard from the parallel lists in fb_parameters() and handles which row is
 * selected. create_ui_list_players makes the rows, then GetAppRequest has pending requests marked
 * on them, either from samples or by asking the social service. A click on a row comes back
 * through selected_player, which redraws all rows and lets show_friend open the view that fits the
 * row's situation. Rows are looked up by player ID throughout, so they must exist before requests
 * are matched to them.
 */
#include <algorithm>

#include "core/text/language.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/sdk/social_service.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/text.h"
#include "services/social/friends_panel.h"
#include "services/social/leaderboard_row.h"
#include "services/social/social_record.h"

namespace ashfall {
namespace {

/// How the rows are strung together, and how much room they take in all.
struct ListLayout {
    // Offset from one row to the next, measured from the template's local position.
    Vec3 step;
    float length_per_row;
    float margin;
};

// Ten vertical rows need 10 * 11 + 25 = 135 of scroll length, and the third row (index 2) sits 18
// below the template. Ten horizontal rows need 550, with the third 100 to the right.
ListLayout layout_of(PLAYER_LIST list) {
    return list == PLAYER_LIST::VERTICAL ? ListLayout{{0, -9, 0}, 11, 25} : ListLayout{{50, 0, 0}, 55, 0};
}

}  // namespace

void CWFacebook::create_ui_list_players() {
    // The exchange leaves the member list empty before the old rows are destroyed, so the new rows
    // start at index 0 and a rebuild never mixes the two sets.
    for (const Ref<fb_player_info>& row : std::exchange(players_info_scripts, {})) row->object().destroy();
    player_template->set_active(false);

    const ListLayout layout = layout_of(ScoreListType);
    for (std::size_t i = 0; i < fb_parameters().userListIDs.size(); ++i) {
        const Ref<Object> copy = duplicate(*player_template, content_list);
        copy->set_local_position(player_template->local_position() + layout.step * static_cast<float>(i));
        copy->set_name(format("player{}", i));
        copy->set_active(true);
        const Ref<fb_player_info> row = players_info_scripts.emplace_back(copy->component<fb_player_info>());
        row->myfacebook = this;
        // The shown place is simply the list order counted from 1: the object named player0 shows
        // 1. Nothing is sorted here, so the record must already be in rank order.
        row->ui_pos_string = std::to_string(i + 1);
        row->ui_name_string = fb_parameters().userListNames.at(i);
        row->ui_id_string = fb_parameters().userListIDs.at(i);
        row->ui_score_string = format("{}", fb_parameters().userListScores.at(i));
        row->update_info();
    }
    const auto rows = static_cast<float>(players_info_scripts.size());
    scrollableArea->set_content_length(rows * layout.length_per_row + layout.margin);
    counterdown();
    // Comes last, since marking a request needs the sender's row to be in players_info_scripts.
    GetAppRequest();
}

// Gives an empty reference when no row has this ID, so callers test the result before using it.
Ref<fb_player_info> CWFacebook::row_of(std::string_view id) const {
    const auto found =
        std::ranges::find_if(players_info_scripts, [&](const auto& row) { return row->ui_id_string == id; });
    return found == players_info_scripts.end() ? Ref<fb_player_info>() : *found;
}

void CWFacebook::GetAppRequest() {
    if (!sample_notifications) return social_service().pending_requests_asked.emit();
    fb_parameters().sample_notifications();
    update_notifications_ui();
}

void CWFacebook::update_notifications_ui() {
    // Cleared first, so that running this again does not list the same gifts twice.
    dog_received_requestids.clear();
    dog_received_friendsnames.clear();
    const Ref<fb_player_info> own_row = row_of(fb_parameters().userId);
    for (std::size_t i = 0; i < fb_parameters().notification_id.size(); ++i) {
        const Ref<fb_player_info> sender = row_of(fb_parameters().notification_fromid.at(i));
        // A request counts only if its sender has a row and it is addressed to this player.
        // Requests for a dog mark the sender's row; gifts mark the player's own row and are
        // skipped if there is none. With gifts "a" and "b", the own row keeps only "b" as its
        // notification_id, while the received list holds both.
        if (!sender || fb_parameters().notification_friendid.at(i) != fb_parameters().userId) continue;
        const std::string& id = fb_parameters().notification_id[i];
        const std::string& type = fb_parameters().notification_type.at(i);
        if (type == FBParameters::requestgift_keyword) sender->mark(FriendSituation::wants_dog, id);
        if (type == FBParameters::gift_keyword && own_row) {
            own_row->mark(FriendSituation::dogs_received, id);
            dog_received_requestids.push_back(id);
            dog_received_friendsnames.push_back(sender->ui_name_string);
        }
    }
}

void CWFacebook::selected_player(const std::string& idselected) {
    const Ref<fb_player_info> selected = row_of(idselected);
    if (!isApprequestCompleted || !selected) return;
    id_selected = idselected;
    id_selected_pos =
        static_cast<int>(std::ranges::find(players_info_scripts, selected) - players_info_scripts.begin());
    check_player_request_dogs();
    for (const Ref<fb_player_info>& row : players_info_scripts) {
        // The selected row's flag was already set by select_this_player; only the others are
        // cleared, which keeps one row highlighted.
        if (row != selected) row->isselected = false;
        row->update_info();
    }
    // The player's own row has nothing to offer unless dogs have arrived, so the detail panel is
    // hidden instead.
    if (idselected == fb_parameters().userId && selected->situation != FriendSituation::dogs_received)
        return ui_panel->set_active(false);
    show_friend(*selected);
}

void CWFacebook::show_friend(const fb_player_info& row) {
    ui_panel->set_active(true);
    ui_panel->set_parent(object());
    // Centres the panel on this object in x and y but keeps its own z, and with it its depth in
    // the scene.
    ui_panel->set_position({object().position().x, object().position().y, ui_panel->position().z});
    ui_panel_received_dog->set_active(row.situation == FriendSituation::dogs_received);
    ui_panel_requested_dog->set_active(row.situation == FriendSituation::wants_dog);
    ui_panel_standard->set_active(row.situation == FriendSituation::none);
    switch (row.situation) {
        case FriendSituation::dogs_received:
            if (!dog_received_requestids.empty()) counterdown_getdogs();
            break;
        case FriendSituation::wants_dog:
            ui_requested_title->set_text(row.ui_name_string + " " + load_language().gettext("wants a dog"));
            break;
        case FriendSituation::none: counterdown(); break;
    }
}

void CWFacebook::de_selected_player() {
    id_selected.clear();
    // Zero is also the index of the first row, so the empty id_selected is what tells that nothing
    // is selected.
    id_selected_pos = 0;
    for (const Ref<fb_player_info>& row : players_info_scripts) {
        row->isselected = false;
        row->update_info();
    }
    ui_panel->set_parent({});
    ui_panel->set_active(false);
}

}  // namespace ashfall
