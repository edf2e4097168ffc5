#pragma once

#include "platform/scene/component.h"
#include "platform/sdk/ad_service.h"

namespace ashfall {

class FillBar;
class Text;

/// The screen that the stand-in ad service shows: a few slides and a countdown, in real time.
class StandInAd : public Component {
public:
    static void describe(Schema& schema);

    AdUnit unit = AdUnit::rewarded_video;

private:
    void on_create() override { object().keep_across_scenes(); }
    void on_update() override;
    void close() { end(false); }
    void end(bool watched_to_the_end);

    std::vector<Ref<Object>> slides_;
    Ref<Text> countdown_;
    Ref<FillBar> progress_;
    float seconds_ = 5;
    float played_ = 0;
};

}  // namespace ashfall
