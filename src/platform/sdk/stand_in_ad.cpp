/*
 * Adds up real time on each update and sets the countdown, bar and slides from the share that has
 * passed. Running out and closing early both go through end(), which reports to the ad service and
 * removes the screen.
 */
#include "platform/sdk/stand_in_ad.h"

#include "platform/ui/fill_bar.h"
#include "platform/ui/text.h"

namespace ashfall {

void StandInAd::describe(Schema& schema) {
    schema.field("slides", &StandInAd::slides_);
    schema.field("countdown", &StandInAd::countdown_);
    schema.field("progress", &StandInAd::progress_);
    schema.field("seconds", &StandInAd::seconds_);
    schema.message("close", &StandInAd::close);
}

void StandInAd::on_update() {
    played_ += real_delta_time();
    const float share = played_ / seconds_;
    if (share >= 1) return end(true);
    constexpr float impatient_share = 0.25f;
    if (share >= impatient_share && ad_service().behaviour == AdService::Behaviour::close) return close();

    countdown_->set_number(ceil_to_int(seconds_ - played_));
    progress_->set_value(share);
    // With 4 slides and a share of 0.6, 2.4 rounds down to slide 2. The share is below 1 here, so
    // the index stays within the list.
    const int current = floor_to_int(share * static_cast<float>(slides_.size()));
    for (int i = 0; i < std::ssize(slides_); ++i) slides_[i]->set_active(i == current);
}

void StandInAd::end(bool watched_to_the_end) {
    ad_service().finish(unit, watched_to_the_end);
    object().set_active(false);
    object().destroy();
}

}  // namespace ashfall
