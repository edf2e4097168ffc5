#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace ashfall {

/// What an ad is shown for.
enum class E_Type_Ads {
    NONE,
    ROAD_GOLD,
    ROAD_MONEY,
    ENERGY,
    UPDATEWEAPON,
    LEVELRANK,
    ENDGAME,
    RETRY,
    FORCE,
    UPGRADE_CAPACITY
};

/// The game's one gateway to the ad service. A screen that offers a video takes `Instance()` when it
/// starts, which gives the service time to get ready, and calls `request_rewarded_video` when asked to.
class ironSourceAdsHandler : public Component {
public:
    /// What the routines last yield for a video watched out, or an interstitial shown. Otherwise it is 0.
    static constexpr int completed = 2;

    static Ref<ironSourceAdsHandler> Instance();
    static std::string placementFromTypeAds(E_Type_Ads purpose);

    /// Shows a video and tells the screen whether it has earned its reward. Does nothing, and answers
    /// false, while the service is not ready or another request is under way. A screen that is hidden
    /// or destroyed meanwhile is told nothing.
    bool request_rewarded_video(Component& screen, E_Type_Ads purpose,
                                std::function<void(bool success)> on_end);

    Routine ShowAdCoroutine(std::string zone, std::string source_id, std::string placementid);
    Routine ShowAdInterstitialCoroutine(std::string placemendID, bool forceShow);
    void PreloadInterstitial();

    bool IsShowingVideo() const;
    bool IsReady() const { return isInitialized; }
    bool HasVideo() const;

    bool isInitialized = false;
    bool isShowingAd = false;
    bool isShowingAdInterstitial = false;
    int last_rc = 0;
    E_Type_Ads selected_Type_Ads = E_Type_Ads::NONE;

private:
    void on_create() override;
    void on_start() override;
    void on_background(bool in_background) override;

    Routine run_request(Component& screen, E_Type_Ads purpose, std::function<void(bool)> on_end);

    void SdkInitializationCompletedEvent() { isInitialized = true; }
    void RewardedVideoAdRewardedEvent() { end_video(completed); }
    void RewardedVideoAdShowFailedEvent() { end_video(0); }
    void RewardedVideoAdClosedEvent();
    void InterstitialAdShowSucceededEvent() { end_interstitial(completed); }
    void InterstitialAdShowFailedEvent() { end_interstitial(0); }
    void end_video(int result);
    void end_interstitial(int result);

    RoutineHandle request;
};

}  // namespace ashfall
