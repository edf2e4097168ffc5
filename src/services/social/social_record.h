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
    static std::string fbAppID();
    static std::string fbsecret();

    static void reset_values();
    static void sample_friends();
    static void sample_notifications();
    /// The id of anybody on the leaderboard but the player.
    static std::optional<std::string> random_friend();

    /// Where a pending request stands in the four lists.
    static std::optional<int> find_notification(std::string_view id);
    static void remove_notification(int index);

    /// The fields as a new process has them, to which `reset_process_state` puts them back. A field is
    /// added here, and below under the record's name.
    struct Values {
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
        std::vector<std::string> notification_id, notification_fromid, notification_type,
            notification_friendid;
    };
    static inline Values& values = process_wide<Values>();

    static constexpr std::string_view gift_keyword = "cwgiftdog";
    static constexpr std::string_view requestgift_keyword = "cwrequestdog";
    static inline auto& fbtoken = values.fbtoken;
    static inline auto& userId = values.userId;
    static inline auto& userName = values.userName;
    static inline auto& email = values.email;
    static inline auto& userPicture = values.userPicture;
    static inline auto& playerrank = values.playerrank;
    static inline auto& giftreceived = values.giftreceived;
    static inline auto& userListAvatars = values.userListAvatars;
    static inline auto& userListIDs = values.userListIDs;
    static inline auto& userListNames = values.userListNames;
    static inline auto& userListScores = values.userListScores;
    static inline auto& leaderboardTotal = values.leaderboardTotal;
    static inline auto& leaderboardCount = values.leaderboardCount;
    static inline auto& id_friend_button_pressed = values.id_friend_button_pressed;
    static inline auto& notifications_counter = values.notifications_counter;
    static inline auto& notification_id = values.notification_id;
    static inline auto& notification_fromid = values.notification_fromid;
    static inline auto& notification_type = values.notification_type;
    static inline auto& notification_friendid = values.notification_friendid;
};

}  // namespace ashfall
