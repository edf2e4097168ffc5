#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

class CWFacebook;
class Text;

/// What waits for an answer on a row. Dogs that were sent show on the player's own.
enum class FriendSituation { none, wants_dog, dogs_received };

/// One player on the friends' leaderboard.
class fb_player_info : public Component {
public:
    static void describe(Schema& schema);

    void update_info();
    void select_this_player();
    void mark(FriendSituation pending, const std::string& request_id);

    Ref<CWFacebook> myfacebook;
    std::string ui_id_string, ui_pos_string, ui_name_string, ui_score_string;
    FriendSituation situation = FriendSituation::none;
    std::string notification_id;
    bool isselected = false;

private:
    Ref<Text> ui_pos, ui_name, ui_score;
    Ref<Object> bubble_received_dog, bubble_request_dog, plus;
    Ref<Object> bgbt;  ///< Shows that it is selected.
};

}  // namespace ashfall
