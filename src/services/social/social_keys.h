#pragma once

#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace ashfall {

/// What the friends panel remembers. All are plain preferences but the two that say otherwise.
namespace social_key {

inline constexpr std::string_view logged_in = "fblogged";
inline constexpr std::string_view may_publish = "fb_publish";
inline constexpr std::string_view login_reward_paid = "fbinitialgold";  ///< In the save store.
inline constexpr std::string_view friends_rewarded = "maxfbfriends";    ///< In the save store.
inline constexpr std::string_view last_claim = "last_dog_get";

inline std::string last_gift_to(std::string_view friend_id) {
    return format("last_dog_send_to{}", friend_id);
}

inline std::string last_request_to(std::string_view friend_id) {
    return format("last_dog_date_request{}", friend_id);
}

}  // namespace social_key

}  // namespace ashfall
