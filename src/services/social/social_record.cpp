/*
 * Holds the operations on the social session record: resetting it, filling it with samples,
 * picking a friend and keeping the pending requests. A request is spread over four parallel lists,
 * so one index describes it in all of them, and `notifications_counter` has to match their length.
 */
#include "services/social/social_record.h"

#include <algorithm>
#include <array>

#include "platform/math/random.h"
#include "platform/storage/settings.h"

namespace ashfall {
namespace {

// Returns pointers, so that a loop over the array changes the record's own lists. A fifth parallel
// list would have to be added here to be cleared and erased along with the others.
auto notification_lists(FBParameters& record) {
    return std::array{&record.notification_id, &record.notification_fromid, &record.notification_type,
                      &record.notification_friendid};
}

}  // namespace

std::string FBParameters::fbAppID() {
    return setting("social_application_id");
}

std::string FBParameters::fbsecret() {
    return setting("social_application_secret");
}

void FBParameters::reset_values() {
    fbtoken.clear();
    userId.clear();
    userPicture.reset();
    userName = "Player";
    // The counter decides whether the lists are cleared, so it must be above zero whenever they
    // hold something.
    if (notifications_counter <= 0) return;
    notifications_counter = 0;
    for (auto* list : notification_lists(*this)) list->clear();
}

void FBParameters::sample_friends() {
    userId = "aa";
    userListAvatars.clear();
    userListNames = {"marek", "marek2", "marek3", "marek4"};
    userListScores = {1200, 600, 100, 40};
    userListIDs = {"aa", "bb", "cc", "dd"};
    leaderboardTotal = 4;
}

void FBParameters::sample_notifications() {
    const std::string gift(gift_keyword), request(requestgift_keyword);
    userId = "aa";
    notifications_counter = 3;
    notification_id = {"1", "2", "3"};
    notification_fromid = {"bb", "cc", "cc"};
    notification_type = {gift, request, gift};
    notification_friendid = {"aa", "aa", "aa"};
}

std::optional<std::string> FBParameters::random_friend() {
    // Works on a copy, which keeps the leaderboard intact. With the sample friends "aa" is dropped
    // and one of "bb", "cc" and "dd" is returned; a player alone on the board yields nothing.
    std::vector<std::string> others = userListIDs;
    std::erase(others, userId);
    if (others.empty()) return {};
    return random_element(others);
}

std::optional<int> FBParameters::find_notification(std::string_view id) {
    const auto found = std::ranges::find(notification_id, id);
    if (found == notification_id.end()) return {};
    return static_cast<int>(found - notification_id.begin());
}

// The index must be valid in all four lists. Later requests move down by one, so an index found
// before a removal has to be looked up again.
void FBParameters::remove_notification(int index) {
    for (auto* list : notification_lists(*this)) list->erase(list->begin() + index);
    --notifications_counter;
}

}  // namespace ashfall
