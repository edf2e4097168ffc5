/*
 * Plays the house advertisement as a coroutine, first the film and then a last screen, and decides
 * whether the start-up interstitial object outlives its scene. Both waits run against a deadline
 * in real time, so slow frames do not lengthen them.
 */
#include "services/house_ad.h"

#include <cmath>

#include "core/save/save_store.h"
#include "platform/base/log.h"
#include "platform/time/clock.h"
#include "platform/ui/text.h"
#include "services/ad_handler.h"

namespace ashfall {
namespace {

constexpr int forceclose = 10;  // Seconds that the last screen waits for a press.

int whole_seconds_until(float moment) {
    return static_cast<int>(std::floor(moment - real_time()));
}

}  // namespace

void VideoAds::describe(Schema& schema) {
    schema.field("counterdown_ad", &VideoAds::counterdown_ad);
    schema.field("pantallavideo", &VideoAds::pantallavideo);
    schema.field("pantallafinal", &VideoAds::pantallafinal);
    schema.field("totaltime", &VideoAds::totaltime);
    schema.message("ShowAdCoroutine", &VideoAds::ShowAdCoroutine);
    schema.message("Press_close", &VideoAds::Press_close);
}

Routine VideoAds::ShowAdCoroutine() {
    isShowingAd = true;
    pantallafinal->set_active(false);
    pantallavideo->set_active(true);
    const float film_end = real_time() + static_cast<float>(totaltime);
    for (int countertime = totaltime; countertime > 0;) {
        // Rounding down ends the film once less than a second is left, so a total of 30 runs for a
        // little over 29 seconds.
        countertime = whole_seconds_until(film_end);
        counterdown_ad->set_number(countertime);
        co_yield 0;
    }

    pantallafinal->set_active(true);
    pantallavideo->set_active(false);
    const float closing_time = real_time() + forceclose;
    // Press_close clears the flag that is tested here. A press during the film does not cut it
    // short, but this wait is then skipped.
    for (int countertime = forceclose; isShowingAd && countertime > 0;) {
        countertime = whole_seconds_until(closing_time);
        co_yield 0;
    }
    object().set_active(false);
    co_yield ironSourceAdsHandler::completed;
}

bool ShowInterstitialAtInit::DayPassed() {
    constexpr std::string_view key = "show_initial_interstitial";
    // Has to be read before the line below stores 1. The first call gives false and later ones
    // true, with no date compared.
    const bool has_passed = SaveLoadData::loadInt(key) > 0;
    SaveLoadData::saveInt(key, 1);
    log_debug("DayPassed: {}", has_passed);
    return has_passed;
}

void ShowInterstitialAtInit::on_start() {
    if (DayPassed()) object().keep_across_scenes();
}

void ShowInterstitialAtInit::OnInterstitialDisplayed(const std::string& message) {
    log_debug("OnInterstitialDisplayed: {}", message);
    remove();
}

}  // namespace ashfall
