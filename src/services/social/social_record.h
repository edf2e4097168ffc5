#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    static inline std::string fbtoken;
    static inline std::string userId;
    static inline std::string userName = "Player";
    static inline std::string email;
    static inline std::optional<std::string> userPicture;
    static inline int playerrank = 0;
    static constexpr std::string_view gift_keyword = "cwgiftdog";
    static constexpr std::string_view requestgift_keyword = "cwrequestdog";
    static inline int giftreceived = 0;

    // The leaderboard, the player included, from the top down.
    static inline std::vector<std::string> userListAvatars;
    static inline std::vector<std::string> userListIDs, userListNames;
    static inline std::vector<double> userListScores;
    static inline int leaderboardTotal = 0;
    static inline int leaderboardCount = 0;
    static inline std::string id_friend_button_pressed;

    // The pending requests. A type is one of the two keywords, and the "friend" is the recipient.
    static inline int notifications_counter = 0;
    static inline std::vector<std::string> notification_id, notification_fromid, notification_type,
        notification_friendid;
};

}  // namespace ashfall
