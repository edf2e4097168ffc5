#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace ashfall {

class Button;
class CWStoreKit_Base;
class ironSourceAdsHandler;

enum class Ladder { NONE, GOLD, MONEY };

/// Four rewarded videos a day, for gold or for money. Each pays its step and opens the next.
class CWStoreKit_Item_Roadmap : public Component {
public:
    static constexpr std::string_view KEY_GOLD = "ROADMAP_PROGRESS_GOLD";
    static constexpr std::string_view KEY_MONEY = "ROADMAP_PROGRESS_MONEY";
    static constexpr int BASE_GOLD_ROADMAP = 1;
    static constexpr int BONUS_GOLD_ROADMAP = 10;
    static constexpr int BASE_MONEY_ROADMAP = 100;
    static constexpr int MEDIUM_MONEY_ROADMAP = 500;
    static constexpr int BONUS_MONEY_ROADMAP = 2000;

    static void describe(Schema& schema);

    void Press_Road_Gold() { request_video(Ladder::GOLD); }
    void Press_Road_Money() { request_video(Ladder::MONEY); }
    void VideoCallback(bool success);
    /// Pays the next step.
    void Ads_Road(Ladder kind);

    /// Lays the steps out by that ladder's progress.
    void ActivateRoadMap(Ladder kind);
    /// Starts it over.
    void RefreshRoadMap(Ladder kind);
    void TryToActivateRoadMap(Ladder kind) { ActivateRoadMap(kind); }
    void TryToRefreshRoadMap();

    Ref<CWStoreKit_Base> screen;

private:
    void on_start() override;
    void request_video(Ladder kind);

    /// Each has the children "locker", "video", "paid" and "amount".
    Ref<Button> road_1_button, road_2_button, road_3_button, road_4_button;
    Ladder selected_Type = Ladder::NONE;  ///< Of the video in progress.
    Ref<ironSourceAdsHandler> uads;
};

}  // namespace ashfall
