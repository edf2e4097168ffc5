#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Text;
class ironSourceAdsHandler;
class rankcontrol;

/// Greets a new rank with gold, and with more of it for a video.
class ui_box_nextrankscript : public Component {
public:
    static constexpr int BASE_GOLD = 1;
    static constexpr int BONUS_GOLD = 2;

    static void describe(Schema& schema);

    void TryToContinue() { Continue(); }
    void TryToMultiplier();

private:
    void on_start() override;
    void Continue() { pay_and_close(BASE_GOLD); }
    void VideoCallback(bool success);
    void pay_and_close(int gold);

    Ref<rankcontrol> rankController;
    Ref<Text> new_rank_text;
    Ref<Text> nextranktextNormal;
    Ref<Text> nextranktextAds;
    Ref<ironSourceAdsHandler> uads;
};

}  // namespace ashfall
