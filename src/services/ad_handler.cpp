/*
 * Runs rewarded videos and interstitials through the ad service and reports how they ended. The
 * service answers by signals, while callers wait in coroutines; the two meet in isShowingAd,
 * isShowingAdInterstitial and last_rc. A routine raises its flag, asks for the ad and yields each
 * frame until an event lowers the flag, then yields last_rc as the result. Screens come in through
 * request_rewarded_video, which lets one request run at a time and passes the outcome to a
 * callback.
 */
#include "services/ad_handler.h"

#include <array>
#include <utility>

#include "core/utility/coroutine_wrapper.h"
#include "core/utility/singleton.h"
#include "platform/sdk/ad_service.h"
#include "platform/storage/settings.h"
#include "services/analytics.h"
#include "services/consent_manager.h"

namespace ashfall {
namespace {

constexpr int last_api_level_without_ads = 28;
constexpr float load_wait = 2;

constexpr std::array<std::pair<const char*, const char*>, 8> mediation_metadata{{
    {"is_child_directed", "false"},
    {"AdMob_TFCD", "false"},
    {"AdMob_TFUA", "false"},
    {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_T"},
    {"Vungle_coppa", "false"},
    {"Pangle_COPPA", "0"},
    {"Facebook_IS_CacheFlag", "IMAGE"},
    {"UnityAds_coppa", "false"},
}};

/// Counts a physics step for each frame, and always runs out in full.
Routine wait_for_load() {
    // The wait is measured in frames, not in real time. With a step of 0.02, the 2 seconds make
    // about 100 frames, which pass in under a second at 120 frames a second.
    float timerdown = load_wait;
    do {
        timerdown -= fixed_step_seconds;
        co_yield 0;
    } while (timerdown > 0);
    log_debug("the extra wait for an ad has ended");
}

}  // namespace

Ref<ironSourceAdsHandler> ironSourceAdsHandler::Instance() {
    return Singleton<ironSourceAdsHandler>::Instance();
}

std::string ironSourceAdsHandler::placementFromTypeAds(E_Type_Ads purpose) {
    switch (purpose) {
        case E_Type_Ads::ROAD_GOLD: return "freeGold";
        case E_Type_Ads::ROAD_MONEY: return "freeBills";
        case E_Type_Ads::ENERGY: return "refillEnergy";
        case E_Type_Ads::UPDATEWEAPON: return "reduceTimeUpgrade";
        case E_Type_Ads::LEVELRANK: return "NewLevel_Gold_Energy";
        case E_Type_Ads::ENDGAME: return "PostLevel_Bills";
        case E_Type_Ads::RETRY: return "retryLevel";
        case E_Type_Ads::UPGRADE_CAPACITY: return "upgradeCapacity";
        default: return "DefaultRewardVideo";
    }
}

void ironSourceAdsHandler::on_create() {
    AdService& service = ad_service();
    service.initialised.connect(*this, &ironSourceAdsHandler::SdkInitializationCompletedEvent);
    service.rewarded.connect(*this, &ironSourceAdsHandler::RewardedVideoAdRewardedEvent);
    // The signals serve both kinds of ad, so each handler sorts them by unit. For an interstitial,
    // being shown is the event passed on, and its closing is only logged.
    service.shown.connect(*this, [this](AdUnit unit) {
        if (unit == AdUnit::interstitial) InterstitialAdShowSucceededEvent();
    });
    service.show_failed.connect(*this, [this](AdUnit unit, const std::string& reason) {
        log_debug("an ad failed to show: {}", reason);
        unit == AdUnit::interstitial ? InterstitialAdShowFailedEvent() : RewardedVideoAdShowFailedEvent();
    });
    service.closed.connect(*this, [this](AdUnit unit) {
        log_debug("an ad was closed");
        if (unit == AdUnit::rewarded_video) RewardedVideoAdClosedEvent();
    });
    service.impression.connect(*this, [](const AdImpression& data) {
        log_debug("ad impression: {} of {}", data.ad_unit, data.network);
        FireBaseController::ImpressionSuccessEvent(data);
    });
    service.notice.connect(*this, [](const std::string& notice) { log_debug("ad service: {}", notice); });
}

void ironSourceAdsHandler::on_start() {
    const int api_level = host().device().api_level;
    log_debug("Versión Android SDK: {}", api_level);
    // Level 28 still returns here and 29 is the first to go on, so on older devices the service is
    // not initialised by this method.
    if (api_level <= last_api_level_without_ads) return;

    // Metadata and consent are handed over before initialise, so that they are in place when the
    // service starts up.
    for (const auto& [key, value] : mediation_metadata) ad_service().set_metadata(key, value);
    // On the first run the player answers only after this, so the answer counts from the next launch.
    if (UMPManager::Instance()->HasConsent()) ad_service().set_consent(UMPManager::Instance()->GetConsent());
    ad_service().initialise(setting("ad_application_key"), {AdUnit::rewarded_video, AdUnit::interstitial});
}

void ironSourceAdsHandler::on_background(bool in_background) {
    ad_service().set_paused(in_background);
}

// A video that is closed early reports nothing else, and would otherwise block all later ones.
void ironSourceAdsHandler::RewardedVideoAdClosedEvent() {
    // If another event has already ended the video, the flag is down and the result stored then is
    // kept.
    if (isShowingAd) end_video(0);
}

void ironSourceAdsHandler::end_video(int result) {
    isShowingAd = false;
    last_rc = result;
}

void ironSourceAdsHandler::end_interstitial(int result) {
    isShowingAdInterstitial = false;
    // Both kinds of ad share last_rc, so whichever ends last overwrites it. A waiting routine
    // reads it when it next resumes after its flag has dropped.
    last_rc = result;
}

bool ironSourceAdsHandler::IsShowingVideo() const {
    log_debug("showing a video: {}, an interstitial: {}", isShowingAd, isShowingAdInterstitial);
    return isShowingAd || isShowingAdInterstitial;
}

bool ironSourceAdsHandler::HasVideo() const {
    return ad_service().is_available(AdUnit::rewarded_video);
}

// Returning true means only that the request has started; whether a video was watched comes later
// through on_end. When it returns false, on_end is not called.
bool ironSourceAdsHandler::request_rewarded_video(Component& screen, E_Type_Ads purpose,
                                                  std::function<void(bool)> on_end) {
    // A request that is still waiting for its video counts too, or one video would pay for both.
    if (!isInitialized || IsShowingVideo() || !request.is_done()) return false;
    selected_Type_Ads = purpose;
    // The routine runs on the calling screen rather than on this handler, and request keeps hold
    // of it so that the next call can tell whether it is done.
    request = screen.run(run_request(screen, purpose, std::move(on_end)));
    return true;
}

Routine ironSourceAdsHandler::run_request(Component& screen, E_Type_Ads purpose,
                                          std::function<void(bool)> on_end) {
    const CoroutineWrapper<int> video(ShowAdCoroutine("Android_Rewarded", "", placementFromTypeAds(purpose)),
                                      screen);
    co_await video.coroutine();
    // The callback gets true only for a completed video whose purpose is still the selected one.
    // It is called with false as well, so a screen can recover when no video came.
    on_end(video.Result() == completed && selected_Type_Ads == purpose);
}

// The strings are taken by value because the coroutine goes on after its caller's arguments may be
// gone; placementid is still needed after the wait.
Routine ironSourceAdsHandler::ShowAdCoroutine(std::string /*zone*/, std::string /*source_id*/,
                                              std::string placementid) {
    log_debug("a video is asked for; available: {}", HasVideo());
    if (!HasVideo()) {
        ad_service().load(AdUnit::rewarded_video);
        // The wait runs its full length even if the video arrives sooner, and availability is then
        // checked again.
        co_await wait_for_load();
    }
    if (!HasVideo()) {
        log_debug("no video is available");
        co_return;
    }
    // The flag and the result are set before show, so that an event raised during that call is not
    // overwritten.
    isShowingAd = true;
    last_rc = 0;
    ad_service().show(AdUnit::rewarded_video, placementid);
    while (isShowingAd) co_yield 0;
    co_yield last_rc;
}

Routine ironSourceAdsHandler::ShowAdInterstitialCoroutine(std::string placemendID, bool forceShow) {
    if (!ad_service().is_available(AdUnit::interstitial)) {
        PreloadInterstitial();
        co_await wait_for_load();
    }
    // forceShow skips only the check that an interstitial is ready; one that is already being
    // shown still refuses the request.
    if (isShowingAdInterstitial || !(forceShow || ad_service().is_available(AdUnit::interstitial))) {
        log_debug("no interstitial: {}", isShowingAdInterstitial ? "one is being shown" : "none is ready");
        // A refusal yields 0 before ending, so that a caller reading yielded values gets one.
        co_yield 0;
        co_return;
    }
    isShowingAdInterstitial = true;
    last_rc = 0;
    ad_service().show(AdUnit::interstitial, placemendID);
    while (isShowingAdInterstitial) co_yield 0;
    log_debug("the interstitial ended with {}", last_rc);
    co_yield last_rc;
}

void ironSourceAdsHandler::PreloadInterstitial() {
    const bool is_ready = ad_service().is_available(AdUnit::interstitial);
    log_warning("an interstitial is ready: {}", is_ready);
    // Loading is requested only when none is ready, so repeated calls do not ask again for an
    // interstitial already at hand.
    if (!is_ready) ad_service().load(AdUnit::interstitial);
}

}  // namespace ashfall
