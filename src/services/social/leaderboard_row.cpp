/*
 * Draws one leaderboard row from its public fields and passes clicks on to the friends panel.
 * Whoever changes those fields must call update_info afterwards, since nothing redraws by itself;
 * mark does both for a pending request.
 */
#include "services/social/leaderboard_row.h"

#include "core/text/language.h"
#include "platform/ui/text.h"
#include "services/social/friends_panel.h"
#include "services/social/social_record.h"

namespace ashfall {
namespace {

// Being selected outranks ownership: the player's own row uses 0 at rest but 7 while selected, the
// same as a friend's.
constexpr int own_gradient = 0, friend_gradient = 5, selected_gradient = 7;

}  // namespace

void fb_player_info::describe(Schema& schema) {
    schema.field("ui_pos", &fb_player_info::ui_pos);
    schema.field("ui_name", &fb_player_info::ui_name);
    schema.field("ui_score", &fb_player_info::ui_score);
    schema.field("bubble_received_dog", &fb_player_info::bubble_received_dog);
    schema.field("bubble_request_dog", &fb_player_info::bubble_request_dog);
    schema.field("plus", &fb_player_info::plus);
    schema.field("bgbt", &fb_player_info::bgbt);
    schema.message("select_this_player", &fb_player_info::select_this_player);
}

void fb_player_info::update_info() {
    const bool is_own = ui_id_string == fb_parameters().userId;
    ui_pos->set_text(ui_pos_string);
    ui_name->set_text(is_own ? ui_name_string + " < " + load_language().gettext("YOU") : ui_name_string);
    ui_score->set_text(ui_score_string);
    const int resting_gradient = is_own ? own_gradient : friend_gradient;
    ui_name->gradient = ui_score->gradient = isselected ? selected_gradient : resting_gradient;

    bubble_received_dog->set_active(situation == FriendSituation::dogs_received);
    bubble_request_dog->set_active(situation == FriendSituation::wants_dog);
    // Only a friend's row with nothing pending shows it, so it never appears beside either bubble.
    plus->set_active(!is_own && situation == FriendSituation::none);
    bgbt->set_active(isselected);
}

void fb_player_info::select_this_player() {
    // Flipped before the call, because selected_player leaves this row's flag alone and redraws it
    // as it stands.
    isselected = !isselected;
    if (isselected)
        myfacebook->selected_player(ui_id_string);
    else
        myfacebook->de_selected_player();
}

// A row holds one pending request; a later mark replaces both the situation and the ID.
void fb_player_info::mark(FriendSituation pending, const std::string& request_id) {
    situation = pending;
    notification_id = request_id;
    update_info();
}

}  // namespace ashfall
