/*
 * Calls that owe an answer push a closure onto `answers_`, and poll_input() runs the queue, so
 * signals fire there and not inside the caller. A closure reads the units and `behaviour` when it
 * runs, not when it is queued. A shown ad is a screen that later calls finish(), which queues the
 * closing signals in the same way.
 */
#include "platform/sdk/ad_service.h"

#include <algorithm>
#include <utility>

#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/sdk/stand_in_ad.h"

namespace ashfall {
namespace {

std::string unit_name(AdUnit unit) {
    return unit == AdUnit::rewarded_video ? "rewarded_video" : "interstitial";
}

}  // namespace

void AdService::set_metadata(const std::string& key, const std::string& value) {
    log_debug("ad service: {} = {}", key, value);
}

void AdService::set_consent(bool given) {
    log_debug("ad service: consent = {}", given);
}

void AdService::initialise(const std::string& application_key, std::vector<AdUnit> units) {
    if (application_key.empty()) return log_error("ad service: there is no application key");
    answers_.emplace_back([this, units = std::move(units)] {
        // is_available() is false until this answer has run. Answers run in order, so a load()
        // queued after initialise() in one frame already finds the units.
        units_ = units;
        initialised.emit();
    });
}

void AdService::set_paused(bool paused) {
    log_debug("ad service: paused = {}", paused);
}

bool AdService::is_available(AdUnit unit) const {
    return behaviour != Behaviour::none && std::ranges::count(units_, unit) > 0;
}

void AdService::load(AdUnit unit) {
    answers_.emplace_back([this, unit] {
        notice.emit(format("{} {}", unit_name(unit), is_available(unit) ? "is ready" : "failed to load"));
    });
}

void AdService::show(AdUnit unit, const std::string& placement) {
    answers_.emplace_back([this, unit, placement] {
        const bool can_show = is_available(unit) && behaviour != Behaviour::fail;
        const Ref<Object> screen = can_show ? instantiate("Sdk/stand_in_ad") : nullptr;
        // A screen that cannot be instantiated is reported just like an ad that is not on offer.
        if (!screen) return show_failed.emit(unit, "there is no ad to show");
        screen->component<StandInAd>()->unit = unit;
        notice.emit(format("{} opened at {}", unit_name(unit),
                           placement.empty() ? "the default placement" : placement));
        shown.emit(unit);
        impression.emit({"stand-in", "local", unit_name(unit), 0.0});
    });
}

void AdService::finish(AdUnit unit, bool watched_to_the_end) {
    answers_.emplace_back([=, this] {
        if (watched_to_the_end && unit == AdUnit::rewarded_video) rewarded.emit();
        closed.emit(unit);
    });
}

void AdService::poll_input() {
    // The queue is emptied before it runs, because a handler may call load() or show() and so push
    // to `answers_` during the loop. Such answers wait for the next poll.
    for (const auto& answer : std::exchange(answers_, {})) answer();
}

}  // namespace ashfall
