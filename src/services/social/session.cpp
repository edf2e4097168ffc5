/*
 * Keeps the login state, pays the rewards for logging in and for new friends, and emits the
 * invitations. Login state lives in plain preferences and is cleared at logout, while the marks of
 * rewards already paid live in the save store and outlast it. An opened session grants the
 * publishing flags first, and only a change from logged out to logged in goes on to the login
 * reward.
 */
#include <algorithm>

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "economy/currency_counters.h"
#include "economy/prize.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/sdk/social_service.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "services/social/friends_panel.h"
#include "services/social/social_keys.h"
#include "services/social/social_record.h"

namespace ashfall {

bool CWFacebook::HasConnection() {
    return host().device().network_reachable;
}

bool CWFacebook::HasEverLoggedInFB() {
    return SaveLoadData::loadInt(social_key::login_reward_paid) == 1;
}

bool CWFacebook::HasRewards() {
    // The mark counts leaderboard rows with the player's own included, hence the default of 1: a
    // player alone has nothing to claim. With no mark and four rows, 1 < 4 offers a reward;
    // claiming with four rows listed stores 4, and 4 < 4 ends the offer.
    return SaveLoadData::loadInt(social_key::friends_rewarded, 1) < fb_parameters().leaderboardTotal;
}

int CWFacebook::getScoreFromEntry(const Json& entry) {
    return entry["score"].integer();
}

void CWFacebook::press_login() {
    myfbstate = FACEBOOK_STATE::LOGIN;
    social_service().login_asked.emit();
}

void CWFacebook::sessionOpenedEvent() {
    OnEventFacebookReauthorizationSucceeded();
}

void CWFacebook::OnEventFacebookReauthorizationSucceeded() {
    _hasPublishPermission = _hasPublishActions = true;
    preferences().set_int(social_key::may_publish, 1);
    // A repeated authorization inside one login skips the reward. After a logout the preference is
    // 0 again, so the second check in `pay_first_login` is what stops a second payment.
    if (preferences().get_int(social_key::logged_in) == 0) {
        preferences().set_int(social_key::logged_in, 1);
        pay_first_login();
    }
    ui_container_login->set_active(false);
    onepersession = true;
}

void CWFacebook::OnEventFacebookReauthorizationFailed() {
    _hasPublishPermission = _hasPublishActions = false;
}

void CWFacebook::pay_first_login() {
    if (SaveLoadData::loadInt(social_key::login_reward_paid) != 0) return;
    SaveLoadData::saveInt(social_key::login_reward_paid, 1);
    pay_prize(Prize::gold, cinderwake().gold_for_login_facebook);
    pay_prize(Prize::dogs, cinderwake().dogs_for_login_facebook);
    can_send_dogs = can_request_dogs = true;
}

void CWFacebook::facebook_logout() {
    intentado_segunda_conexion_facebook = false;
    Facebook_initiallogging();
    close_panel();
    load_scene("main");
}

void CWFacebook::Facebook_initiallogging() {
    preferences().set_int(social_key::logged_in, 0);
    preferences().set_int(social_key::may_publish, 0);
    fb_parameters().reset_values();
    onepersession = false;
}

void CWFacebook::aceptar_reward_newfriends() {
    const Ref<moneycontrol> money = find_component<moneycontrol>();
    // Leaves before anything is recorded, so the reward can still be claimed later.
    if (!money) return;
    const int rows = static_cast<int>(players_info_scripts.size());
    // The larger value wins, so a list that is shorter this time cannot lower the mark and make
    // old friends payable again.
    SaveLoadData::saveInt(social_key::friends_rewarded,
                          std::max(SaveLoadData::loadInt(social_key::friends_rewarded, 1), rows));
    // Taking the count and zeroing it in one step makes a second call pay for 0 friends. With 7
    // new friends and a limit of 5, five are paid for and the other two are not carried over.
    const int paid_for = std::min(std::exchange(newfriends, 0), cinderwake().max_friends_rewards);
    money->sumacoins(cinderwake().money_for_each_fb_friend * paid_for);

    ui_panel_newfriends->set_active(false);
    ui_btn_getnewfriends_reward->set_text(format("+{}", cinderwake().money_for_each_fb_friend));
    ui_container_players->set_active(true);
    fb_bg->set_active(true);
    place_games_service_button(ui_gamecenterposition2);
    create_ui_list_players();
    OnRewardClaimed.emit();
}

void CWFacebook::invitefriends() {
    if (preferences().get_int(social_key::logged_in) != 1) return;
    myfbstate = FACEBOOK_STATE::INVITEFRIENDS;
    const std::string invitation = load_language().gettext("Play Ashfall!");
    social_service().request_sent.emit({{{"title", invitation},
                                         {"data", "install"},
                                         {"filters", R"(["all","app_users","app_non_users"])"},
                                         {"message", invitation}}});
}

void CWFacebook::invitetoafriend(const std::string& idfriend) {
    if (preferences().get_int(social_key::logged_in) != 1) return;
    myfbstate = FACEBOOK_STATE::INVITEFRIENDS;
    const std::string invitation = load_language().gettext("Play Ashfall!");
    // Unlike the general invitation, this one names its recipient and the application, and gives
    // its filter as a bare word instead of a list.
    social_service().request_sent.emit({{{"app_id", fb_parameters().fbAppID()},
                                         {"title", invitation},
                                         {"filters", "app_non_users"},
                                         {"data", "install"},
                                         {"message", invitation},
                                         {"to", idfriend}}});
}

}  // namespace ashfall
