#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/process_state.h"

namespace ashfall {

/// The session with the social network: who the player is there, the friends' leaderboard and the
/// requests that wait for an answer. Only the samples ever fill it.
struct FBParameters {
    // Settings of the build. Neither is ever logged.
    std::string fbAppID();
    std::string fbsecret();

    void reset_values();
    void sample_friends();
    void sample_notifications();
    /// The id of anybody on the leaderboard but the player.
    std::optional<std::string> random_friend();

    /// Where a pending request stands in the four lists.
    std::optional<int> find_notification(std::string_view id);
    void remove_notification(int index);

    std::string fbtoken;
    std::string userId;
    std::string userName = "Player";
    std::string email;
    std::optional<std::string> userPicture;
    int playerrank = 0;
    int giftreceived = 0;

    // The leaderboard, the player included, from the top down.
    std::vector<std::string> userListAvatars;
    std::vector<std::string> userListIDs, userListNames;
    std::vector<double> userListScores;
    int leaderboardTotal = 0;
    int leaderboardCount = 0;
    std::string id_friend_button_pressed;

    // The pending requests. A type is one of the two keywords, and the "friend" is the recipient.
    int notifications_counter = 0;
    std::vector<std::string> notification_id, notification_fromid, notification_type, notification_friendid;
    static constexpr std::string_view gift_keyword = "cwgiftdog";
    static constexpr std::string_view requestgift_keyword = "cwrequestdog";
};

/// The process's one `FBParameters`, made when it is first asked for.
inline FBParameters& fb_parameters() {
    return process_wide<FBParameters>();
}

}  // namespace ashfall
