#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace ashfall {

class Json;
class ScrollArea;
class Sprite;
class Text;
class fb_player_info;

/// The last thing that was handed to the social network.
enum class FACEBOOK_STATE {
    NONE,
    DISABLE,
    LOGIN,
    GETME,
    GETFRIENDS,
    GETSCORES,
    GETPICTURES,
    SENDLIFE,
    REQUESTLIFE,
    INVITEFRIENDS,
    LIFERECEIVED
};

enum class PLAYER_LIST { HORIZONTAL, VERTICAL };
void read_value(const Value& value, PLAYER_LIST& list);

using CWFacebookDelegate = Signal<>;

/// The main menu's friends panel: the login and its reward, a leaderboard, and dogs that friends send
/// each other. No network is reached, so what it shows are the samples that its scene asks for.
class CWFacebook : public Component {
public:
    static void describe(Schema& schema);

    static bool HasConnection();
    static bool HasEverLoggedInFB();
    static bool HasRewards();
    static int getScoreFromEntry(const Json& entry);

    // The session.
    void press_login();
    void sessionOpenedEvent();
    void OnEventFacebookReauthorizationSucceeded();
    void OnEventFacebookReauthorizationFailed();
    void OnLoggedIn();
    void NoConnection();
    void facebook_logout();
    void Facebook_initiallogging();
    void aceptar_reward_newfriends();
    void invitefriends();
    void invitetoafriend(const std::string& idfriend);

    // The window and its leaderboard.
    void OpenUIFB();
    void close_panel();
    void create_ui_list_players();
    void selected_player(const std::string& idselected);
    void de_selected_player();
    void GetAppRequest();
    void update_notifications_ui();

    // Dogs for the selected friend, from that friend, and from all who have sent one.
    void senddog_toSelectedfriend();
    void sendDogFromRequests();
    void counterdown();
    void update_counterdown_ui();
    void requestdog();
    void reset_request_dogs();
    void check_player_request_dogs();
    void counterdown_request();
    void update_counterdown_ui_request();
    void getDogsFromRequests();
    void counterdown_getdogs();
    void check_can_get_dog();

    Signal<bool> OnLogin, OnEnabled;
    CWFacebookDelegate OnRewardClaimed, OnNewReward;

    FACEBOOK_STATE myfbstate = FACEBOOK_STATE::NONE;
    int newfriends = 0;  ///< Paid for by the next claim.
    std::vector<std::string> dog_received_requestids, dog_received_friendsnames;

private:
    void on_start() override;
    void on_enable() override { OnEnabled.emit(true); }
    void on_disable() override;

    void pay_first_login();
    void move_in();
    void place_games_service_button(const Ref<Object>& place);
    Ref<fb_player_info> row_of(std::string_view id) const;
    void show_friend(const fb_player_info& row);

    // With no network to confirm a request, a press is its own confirmation.
    void press_send_dog();
    void press_request_dog();
    void restart_send_cool_down();
    void delete_at_service(const std::string& request_id) const;

    // Settings of the scene.
    bool initOnStart = false;
    bool sample_friends = false;
    bool sample_notifications = false;
    bool isApprequestCompleted = false;  ///< Rows can be selected only while it is set.
    PLAYER_LIST ScoreListType = PLAYER_LIST::VERTICAL;

    // The window waits off the screen until it is moved to its two points.
    Ref<Object> masterA, bannerA, pointA, pointB, fb_bg, loading_player_obj;
    Ref<Object> ui_container_login, ui_container_login_gold, ui_container_login_noconection;
    Ref<Text> ui_login_gold_value, ui_login_dogs_value;
    Ref<Object> ui_gamecenter, ui_gamecenterposition1, ui_gamecenterposition2;
    Ref<Object> ui_container_players, content_list, player_template;
    Ref<ScrollArea> scrollableArea;
    Ref<Object> ui_panel, ui_panel_standard, ui_panel_received_dog, ui_panel_requested_dog, ui_btn_getdog;
    Ref<Text> ui_requested_title, ui_received_title, countertext, countertext2, countertext_request;
    Ref<Sprite> btn_send_dog1, btn_send_dog2, btn_request_dog1;
    Color ready_color, waiting_color;  ///< Of those three.
    Ref<Object> ui_panel_newfriends;
    Ref<Text> ui_btn_getnewfriends_reward, ui_panel_newfriends_reward;

    bool is_open = false;
    Vec3 off_screen;
    bool _hasPublishPermission = false, _hasPublishActions = false;
    bool onepersession = false;
    bool intentado_segunda_conexion_facebook = false;

    std::vector<Ref<fb_player_info>> players_info_scripts;
    std::string id_selected;
    int id_selected_pos = 0;

    bool can_send_dogs = false, can_request_dogs = false, can_get_dogs = false;
    std::int64_t diference_inseconds = 0, diference_inseconds_request = 0;  ///< Left of the cool-downs.
};

}  // namespace ashfall
