#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// The game's own advertisement: half a minute of film, then a last screen. No placement starts it.
class VideoAds : public Component {
public:
    static void describe(Schema& schema);

    /// Yields 0 while it runs, and at last what a video that was watched out yields.
    Routine ShowAdCoroutine();
    void Press_close() { isShowingAd = false; }

private:
    Ref<Text> counterdown_ad;
    Ref<Object> pantallavideo, pantallafinal;
    int totaltime = 30;
    bool isShowingAd = false;
};

/// Outlives its scene from the second start of the game on. It asks for no ad.
class ShowInterstitialAtInit : public Component {
public:
    /// Whether it has been asked before.
    static bool DayPassed();
    void OnInterstitialDisplayed(const std::string& message);

private:
    void on_start() override;
};

}  // namespace ashfall
