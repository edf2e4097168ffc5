/*
 * Binds the friends panel to its scene, picks its starting view and moves its window in and out.
 * on_start remembers where the window rests, and NoConnection chooses between a connection notice,
 * the login offer and a sample list. OpenUIFB and OnLoggedIn both go through move_in, which holds
 * the shared window flag until close_panel releases it. The rows, the selection and the dog timers
 * work on the same object's fields, so closing also clears the selection.
 */
#include "services/social/friends_panel.h"

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/state/window_flag.h"
#include "platform/data/value.h"
#include "platform/storage/preferences.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "services/social/social_keys.h"
#include "services/social/social_record.h"

namespace ashfall {

// Spelling and case must match exactly. Without the check, the assignment after it would quietly
// turn a text such as "vertical" into HORIZONTAL.
void read_value(const Value& value, PLAYER_LIST& list) {
    if (value.text() != "HORIZONTAL" && value.text() != "VERTICAL") value.fail("is HORIZONTAL or VERTICAL");
    list = value.text() == "VERTICAL" ? PLAYER_LIST::VERTICAL : PLAYER_LIST::HORIZONTAL;
}

void CWFacebook::describe(Schema& schema) {
    schema.field("initOnStart", &CWFacebook::initOnStart);
    schema.field("sample_friends", &CWFacebook::sample_friends);
    schema.field("sample_notifications", &CWFacebook::sample_notifications);
    schema.field("isApprequestCompleted", &CWFacebook::isApprequestCompleted);
    schema.field("ScoreListType", &CWFacebook::ScoreListType);
    schema.field("masterA", &CWFacebook::masterA);
    schema.field("bannerA", &CWFacebook::bannerA);
    schema.field("pointA", &CWFacebook::pointA);
    schema.field("pointB", &CWFacebook::pointB);
    schema.field("fb_bg", &CWFacebook::fb_bg);
    schema.field("loading_player_obj", &CWFacebook::loading_player_obj);
    schema.field("ui_container_login", &CWFacebook::ui_container_login);
    schema.field("ui_container_login_gold", &CWFacebook::ui_container_login_gold);
    schema.field("ui_container_login_noconection", &CWFacebook::ui_container_login_noconection);
    schema.field("ui_login_gold_value", &CWFacebook::ui_login_gold_value);
    schema.field("ui_login_dogs_value", &CWFacebook::ui_login_dogs_value);
    schema.field("ui_gamecenter", &CWFacebook::ui_gamecenter);
    schema.field("ui_gamecenterposition1", &CWFacebook::ui_gamecenterposition1);
    schema.field("ui_gamecenterposition2", &CWFacebook::ui_gamecenterposition2);
    schema.field("ui_container_players", &CWFacebook::ui_container_players);
    schema.field("content_list", &CWFacebook::content_list);
    schema.field("player_template", &CWFacebook::player_template);
    schema.field("scrollableArea", &CWFacebook::scrollableArea);
    schema.field("ui_panel", &CWFacebook::ui_panel);
    schema.field("ui_panel_standard", &CWFacebook::ui_panel_standard);
    schema.field("ui_panel_received_dog", &CWFacebook::ui_panel_received_dog);
    schema.field("ui_panel_requested_dog", &CWFacebook::ui_panel_requested_dog);
    schema.field("ui_btn_getdog", &CWFacebook::ui_btn_getdog);
    schema.field("ui_requested_title", &CWFacebook::ui_requested_title);
    schema.field("ui_received_title", &CWFacebook::ui_received_title);
    schema.field("countertext", &CWFacebook::countertext);
    schema.field("countertext2", &CWFacebook::countertext2);
    schema.field("countertext_request", &CWFacebook::countertext_request);
    schema.field("btn_send_dog1", &CWFacebook::btn_send_dog1);
    schema.field("btn_send_dog2", &CWFacebook::btn_send_dog2);
    schema.field("btn_request_dog1", &CWFacebook::btn_request_dog1);
    schema.field("ready_color", &CWFacebook::ready_color);
    schema.field("waiting_color", &CWFacebook::waiting_color);
    schema.field("ui_panel_newfriends", &CWFacebook::ui_panel_newfriends);
    schema.field("ui_btn_getnewfriends_reward", &CWFacebook::ui_btn_getnewfriends_reward);
    schema.field("ui_panel_newfriends_reward", &CWFacebook::ui_panel_newfriends_reward);
    schema.message("OpenUIFB", &CWFacebook::OpenUIFB);
    schema.message("close_panel", &CWFacebook::close_panel);
    schema.message("press_login", &CWFacebook::press_login);
    schema.message("facebook_logout", &CWFacebook::facebook_logout);
    schema.message("invitefriends", &CWFacebook::invitefriends);
    schema.message("aceptar_reward_newfriends", &CWFacebook::aceptar_reward_newfriends);
    schema.message("de_selected_player", &CWFacebook::de_selected_player);
    schema.message("press_send_dog", &CWFacebook::press_send_dog);
    schema.message("press_request_dog", &CWFacebook::press_request_dog);
    schema.message("sendDogFromRequests", &CWFacebook::sendDogFromRequests);
    schema.message("getDogsFromRequests", &CWFacebook::getDogsFromRequests);
}

// The resting place has to be taken before move_in first shifts the window, because close_panel
// sends it back there. It is a local position and must be restored as one, while move_in works
// with the positions of scene points.
void CWFacebook::on_start() {
    off_screen = masterA->local_position();
    for (const Ref<Object>& view : {ui_container_login_noconection, loading_player_obj, ui_container_players,
                                    ui_panel_newfriends, ui_panel})
        view->set_active(false);
    // With initOnStart set, may_publish at 1 and a connection present, nothing is shown here. If
    // either of the last two is lacking, NoConnection decides what to show.
    if (initOnStart && (!HasConnection() || preferences().get_int(social_key::may_publish) != 1))
        NoConnection();
}

// Pending timers are dropped before the listeners hear of the change, so none of them fires on a
// disabled panel. The signal travels through FBPanelUI to SocialPanelUI, which hides its page.
void CWFacebook::on_disable() {
    cancel_all_timers();
    OnEnabled.emit(false);
}

// The stored permission picks the view, not the connection itself. With may_publish at 1 only the
// connection notice appears; with any other value the login offer is set up, even when a
// connection exists. The gold part is left out for a player who has logged in before.
void CWFacebook::NoConnection() {
    if (preferences().get_int(social_key::may_publish) == 1)
        return ui_container_login_noconection->set_active(true);

    ui_container_login->set_active(true);
    place_games_service_button(ui_gamecenterposition1);
    loading_player_obj->set_active(false);
    fb_bg->set_active(false);
    ui_container_login_gold->set_active(!HasEverLoggedInFB());
    ui_login_gold_value->set_text(format("+{}", cinderwake().gold_for_login_facebook));
    ui_login_dogs_value->set_text(format("+{}", cinderwake().dogs_for_login_facebook));
    if (!sample_friends) return;

    // The sample record is requested first because create_ui_list_players builds its rows from
    // that record. The login offer just set up is then hidden again in favour of the list.
    fb_parameters().sample_friends();
    ui_container_login->set_active(false);
    create_ui_list_players();
    ui_container_players->set_active(true);
}

// Both references are optional: if the button or the place is absent, the button stays where it
// is.
void CWFacebook::place_games_service_button(const Ref<Object>& place) {
    if (ui_gamecenter && place) ui_gamecenter->set_position(place->position());
}

void CWFacebook::OpenUIFB() {
    move_in();
    fb_bg->set_active(false);
}

// The window is in place before listeners run. FBPanelUI answers true by replacing its login views
// with a reward or an invitation.
void CWFacebook::OnLoggedIn() {
    move_in();
    OnLogin.emit(true);
}

// The window goes to pointB and the banner to pointA, so the letters do not pair up. is_open must
// be set here, or close_panel would return early and never release the flag held below.
void CWFacebook::move_in() {
    masterA->set_position(pointB->position());
    bannerA->set_position(pointA->position());
    is_open = true;
    window_flag().hold(*this);
}

// The exchange reads and clears is_open in one step, so a second close, or one before any opening,
// does nothing. That keeps release tied to an earlier hold.
void CWFacebook::close_panel() {
    if (!std::exchange(is_open, false)) return;
    de_selected_player();
    masterA->set_local_position(off_screen);
    window_flag().release(*this);
}

}  // namespace ashfall
