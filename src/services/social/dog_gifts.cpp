/*
 * Lets friends send, request and claim dogs, each action behind a cool-down of its own. A wait is
 * worked out from a stored time stamp and a period; sending and requesting keep a stamp per
 * friend, while claiming has a single one. The countdowns call themselves every second and set the
 * can_ flags that the button handlers test, so the countdown for the selected friend has to run
 * before its buttons mean anything. Every handler works on the friend held in id_selected.
 */
#include "core/save/mirrored_preferences.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/time/local_time.h"
#include "economy/prize.h"
#include "economy/time_text.h"
#include "platform/sdk/social_service.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "services/social/friends_panel.h"
#include "services/social/leaderboard_row.h"
#include "services/social/social_keys.h"
#include "services/social/social_record.h"

namespace ashfall {
namespace {

std::int64_t seconds_left(std::int64_t since, int period) {
    // Zero or less means that the wait is over. A stamp of 1000 with a period of 3600 leaves 3000
    // seconds at time 1600.
    return since + period - ConvertTime::now_stamp();
}

std::int64_t seconds_to_next_claim() {
    return seconds_left(preferences().get_int(social_key::last_claim), cinderwake().GetOneDogEverySeconds);
}

std::string waiting_text(std::int64_t seconds, const std::string& purpose) {
    return format("{} {} {}", load_language().gettext("wait"), hours_text(seconds), purpose);
}

struct DogMessage {
    std::string title, message;
    std::string_view keyword;
    std::string description;
};

void send_to_friend(const std::string& id, const DogMessage& dog) {
    // The keyword under "data" tells a gift from a request, whatever language the other texts are
    // in.
    social_service().request_sent.emit({{{"title", dog.title},
                                         {"message", dog.message},
                                         {"data", std::string(dog.keyword)},
                                         {"to", id},
                                         {"description", dog.description},
                                         {"link", setting("social_link")}},
                                        {id}});
}

}  // namespace

void CWFacebook::delete_at_service(const std::string& request_id) const {
    if (!sample_notifications) social_service().deletion_asked.emit("/" + request_id);
}

void CWFacebook::press_send_dog() {
    if (!can_send_dogs) return;
    // The message must go out first: sendDogFromRequests can start the cool-down, which clears
    // can_send_dogs, and this call would then return without sending.
    senddog_toSelectedfriend();
    sendDogFromRequests();
}

void CWFacebook::senddog_toSelectedfriend() {
    if (!can_send_dogs) return;
    myfbstate = FACEBOOK_STATE::SENDLIFE;
    send_to_friend(id_selected, {load_language().gettext("Send a dog!"),
                                 fb_parameters().userName + load_language().gettext(" sent you a dog"),
                                 FBParameters::gift_keyword, load_language().gettext("Play Ashfall")});
}

void CWFacebook::sendDogFromRequests() {
    // The position and id_selected must belong to the same friend, since the row comes from one
    // and the time stamp from the other. A position out of range throws.
    fb_player_info& row = *players_info_scripts.at(id_selected_pos);
    // Copied because it is still needed for the deletion at the service, after the row has been
    // marked afresh.
    const std::string request_id = row.notification_id;
    // Stored before any cool-down starts, because counterdown reads it back to find the time left.
    preferences().set_int(social_key::last_gift_to(id_selected), ConvertTime::now_stamp());
    if (const std::optional<int> pending = fb_parameters().find_notification(request_id)) {
        // The type has to be read before the notification is removed, as the position no longer
        // stands for it afterwards.
        if (fb_parameters().notification_type.at(*pending) == FBParameters::requestgift_keyword)
            restart_send_cool_down();
        fb_parameters().remove_notification(*pending);
        row.mark(FriendSituation::none, "");
        ui_panel->set_active(false);
        delete_at_service(request_id);
    } else if (can_send_dogs) {
        restart_send_cool_down();
        ui_panel->set_active(false);
    }
}

void CWFacebook::restart_send_cool_down() {
    can_send_dogs = false;
    counterdown();
}

void CWFacebook::counterdown() {
    // Drops a tick that is still pending, so a direct call does not leave two timers running side
    // by side.
    cancel("counterdown");
    // Worked out afresh from the stamp on each tick, so late ticks do not add up to an error.
    diference_inseconds = seconds_left(preferences().get_int(social_key::last_gift_to(id_selected)),
                                       cinderwake().OneDogEverySeconds);
    if (diference_inseconds > 0) after(1, "counterdown", &CWFacebook::counterdown);
    update_counterdown_ui();
}

void CWFacebook::update_counterdown_ui() {
    can_send_dogs = diference_inseconds <= 0;
    const std::string caption =
        can_send_dogs ? load_language().gettext("send dog")
                      : waiting_text(diference_inseconds, load_language().gettext("for send dog to friend"));
    countertext->set_text(caption);
    countertext2->set_text(caption);
    btn_send_dog1->color = btn_send_dog2->color = can_send_dogs ? ready_color : waiting_color;
}

void CWFacebook::press_request_dog() {
    if (!can_request_dogs) return;
    // The request comes first, because reset_request_dogs stamps the time and so closes the flag
    // that requestdog tests.
    requestdog();
    reset_request_dogs();
}

void CWFacebook::requestdog() {
    if (!can_request_dogs) return;
    ui_panel->set_active(false);
    myfbstate = FACEBOOK_STATE::REQUESTLIFE;
    send_to_friend(id_selected,
                   {load_language().gettext("Dog for Ashfall"),
                    fb_parameters().userName + " " + load_language().gettext("wants a Dog"),
                    FBParameters::requestgift_keyword, load_language().gettext("Send Me a Dog!")});
}

void CWFacebook::reset_request_dogs() {
    EncryptedPlayerPrefs::SetInt(social_key::last_request_to(id_selected), ConvertTime::now_stamp());
    check_player_request_dogs();
}

void CWFacebook::check_player_request_dogs() {
    const std::string key = social_key::last_request_to(id_selected);
    const int period = cinderwake().RequestOneDogEverySeconds;
    // A friend who was never asked gets a stamp one full period old, so the button is ready at
    // once: with a period of 600 at time 5000, 4400 is stored and 0 seconds are left.
    if (!EncryptedPlayerPrefs::HasKey(key))
        EncryptedPlayerPrefs::SetInt(key, ConvertTime::now_stamp() - period);
    diference_inseconds_request = seconds_left(EncryptedPlayerPrefs::GetInt(key), period);
    // The pending tick may belong to the friend selected before, and would otherwise take extra
    // seconds off the new count.
    cancel("counterdown_request");
    counterdown_request();
}

void CWFacebook::counterdown_request() {
    // Unlike the count for sending, this one lowers its own number and does not look at the clock
    // again. The first call already takes one off, so 600 shows as 599.
    if (--diference_inseconds_request > 0) after(1, "counterdown_request", &CWFacebook::counterdown_request);
    update_counterdown_ui_request();
}

void CWFacebook::update_counterdown_ui_request() {
    can_request_dogs = diference_inseconds_request <= 0;
    countertext_request->set_text(can_request_dogs
                                      ? load_language().gettext("REQUEST DOG")
                                      : waiting_text(diference_inseconds_request,
                                                     load_language().gettext("for request dog to friend")));
    btn_request_dog1->color = can_request_dogs ? ready_color : waiting_color;
}

void CWFacebook::check_can_get_dog() {
    can_get_dogs = seconds_to_next_claim() <= 0;
}

void CWFacebook::counterdown_getdogs() {
    cancel("counterdown_getdogs");
    check_can_get_dog();
    ui_btn_getdog->set_active(can_get_dogs);
    // The ticking stops once a dog can be claimed. With no sender's name to show, the title is
    // then left as it was.
    if (!can_get_dogs) {
        ui_received_title->set_text(
            waiting_text(seconds_to_next_claim(), load_language().gettext("to receive a dog")));
        after(1, "counterdown_getdogs", &CWFacebook::counterdown_getdogs);
    } else if (!dog_received_friendsnames.empty()) {
        ui_received_title->set_text(format("{} {}!{}", dog_received_friendsnames.front(),
                                           load_language().gettext("send you a dog"),
                                           load_language().gettext("Get Now!")));
    }
}

void CWFacebook::getDogsFromRequests() {
    if (!can_get_dogs) return;
    int taken = 0;
    for (const std::string& id : dog_received_requestids) {
        const std::optional<int> pending = fb_parameters().find_notification(id);
        // Requests, and ids that are no longer pending, are passed over. The first real gift ends
        // the search, so one claim uses up one gift and the rest wait for the next.
        if (!pending || fb_parameters().notification_type.at(*pending) != FBParameters::gift_keyword)
            continue;
        fb_parameters().remove_notification(*pending);
        delete_at_service(id);
        taken = 1;
        break;
    }
    // At most one gift was taken, so the cap matters only when it is below 1: a cap of 5 still
    // pays 1, a cap of 0 pays nothing.
    pay_prize(Prize::dogs, std::min(taken, cinderwake().max_dogs_received_facebook_each_time));
    // Has to be stored before check_can_get_dog, which works out the new wait from it.
    preferences().set_int(social_key::last_claim, ConvertTime::now_stamp());
    check_can_get_dog();
    // The player's own row may be absent from the list, in which case there is nothing to unmark.
    if (const Ref<fb_player_info> own_row = row_of(fb_parameters().userId))
        own_row->mark(FriendSituation::none, "");
    ui_panel->set_active(false);
}

}  // namespace ashfall
