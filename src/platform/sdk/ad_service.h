#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/scene/engine.h"

namespace ashfall {

enum class AdUnit { rewarded_video, interstitial };

/// One showing of an ad, and what it earned.
struct AdImpression {
    std::string network;
    std::string instance_name;
    std::string ad_unit;
    std::optional<double> revenue;
};

/// Stands in for an ad-mediation service. It reaches no network: an ad is a few seconds of a screen that
/// says so. As with a real one, answers come between frames and never from inside a call.
class AdService : public System {
public:
    /// How the next ads go. Tests choose; a player can always close an ad.
    enum class Behaviour {
        complete,  ///< Plays to its end.
        close,     ///< Is closed before its end.
        fail,      ///< Is on offer, but cannot be shown.
        none,      ///< Is never on offer.
    };

    void set_metadata(const std::string& key, const std::string& value);
    void set_consent(bool given);
    /// The key is never logged.
    void initialise(const std::string& application_key, std::vector<AdUnit> units);
    void set_paused(bool paused);

    bool is_available(AdUnit unit) const;
    void load(AdUnit unit);
    /// An empty placement is the default one.
    void show(AdUnit unit, const std::string& placement);

    /// For the stand-in's screen.
    void finish(AdUnit unit, bool watched_to_the_end);

    Signal<> initialised;
    Signal<AdUnit> shown;
    Signal<AdUnit, const std::string&> show_failed;
    Signal<> rewarded;
    /// After `rewarded`, if the video earned that.
    Signal<AdUnit> closed;
    Signal<const AdImpression&> impression;
    /// Whatever else it has to say.
    Signal<const std::string&> notice;

    Behaviour behaviour = Behaviour::complete;

    void poll_input() override;

private:
    std::vector<std::function<void()>> answers_;
    std::vector<AdUnit> units_;
};

inline AdService& ad_service() {
    return engine().system<AdService>();
}

}  // namespace ashfall
