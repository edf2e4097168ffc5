/*
 * Moves a rider along a path by a progress that grows from 0 to 1 over the duration. Each frame
 * first sends the events that were passed, then wraps or ends the round, and then places the
 * rider. Progress measures time on the way back as well; only place_rider mirrors it, so events on
 * a return trip count from the start of that trip.
 */
#include "platform/animation/path_animator.h"

#include <algorithm>

#include "platform/data/document.h"

namespace ashfall {

void PathAnimator::describe(Schema& schema) {
    schema.field("rider", &PathAnimator::rider);
    schema.field("look_at", &PathAnimator::look_at);
    schema.field("faces_forward", &PathAnimator::faces_forward);
    schema.field("duration", &PathAnimator::duration);
    schema.field("ease", &PathAnimator::ease);
    schema.field("repeat", &PathAnimator::repeat);
    schema.field("play_on_start", &PathAnimator::play_on_start);
    schema.field("next", &PathAnimator::next);
    schema.field("listener", &PathAnimator::listener);
    schema.message("play", &PathAnimator::play);
}

void PathAnimator::read_lines(const Node& line) {
    std::vector<BezierPath::Point> points;
    bool is_closed = false;
    events_.clear();
    for (const Node& part : line.children) {
        if (part.keyword == "point") {
            part.allow_only({"turn", "look"});
            const auto position = part.argument(0).as<Vec3>();
            // A point to look at lies in the same space as the path and takes precedence over a
            // turn.
            const auto look = part.find("look");
            points.push_back({position, look ? look_rotation(look->as<Vec3>() - position)
                                             : from_euler(part.get("turn", Vec3()))});
        } else if (part.keyword == "event") {
            events_.push_back({part.argument(0).as<float>(), part.argument(1).as<std::string>()});
        } else if (part.keyword == "closed") {
            is_closed = true;
        } else {
            part.fail("cannot stand in a path");
        }
    }
    // animate walks the events with a single index, so they must be in order of progress.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.progress < b.progress; });
    path = BezierPath(std::move(points), is_closed);
}

void PathAnimator::verify() const {
    if (path.points().size() < 2) throw DataError("a path needs two points");
    for (const Event& event : events_) {
        if (!listener || !listener->answers_to(event.message))
            throw DataError("nothing answers to " + event.message);
    }
}

void PathAnimator::play() {
    // Only a path that has ended starts over; a paused one keeps its progress, its direction and
    // its next event.
    if (progress_ >= 1) stop();
    is_playing_ = true;
    place_rider();
}

void PathAnimator::stop() {
    is_playing_ = is_returning_ = false;
    progress_ = 0;
    next_event_ = 0;
}

void PathAnimator::on_start() {
    if (play_on_start) play();
}

void PathAnimator::animate(float seconds) {
    if (!is_playing_) return;
    // Without a positive duration the whole path passes in one step.
    progress_ += duration > 0 ? seconds / duration : 1;
    // Comes before wrapping, so that events near the end are not lost. Going from 0.95 to 1.05
    // sends an event at 1, and the next frame sends one at 0.03.
    while (next_event_ < events_.size() && events_[next_event_].progress <= progress_) {
        // The index moves on before the message is sent, because the listener may call stop or
        // play on this animator.
        const Event& event = events_[next_event_++];
        if (listener) listener->send(event.message);
    }

    if (progress_ >= 1 && repeat != Repeat::once) {
        progress_ -= std::floor(progress_);
        next_event_ = 0;
        is_returning_ = repeat == Repeat::ping_pong && !is_returning_;
    }
    progress_ = std::min(progress_, 1.0f);
    // Asked again, as an event may just have paused or stopped the path.
    if (is_playing_) place_rider();
    if (progress_ < 1) return;
    // Cleared before the next path starts, so that a path whose next is itself keeps playing.
    is_playing_ = false;
    if (next) next->play();
}

void PathAnimator::place_rider() {
    if (!rider) return;
    const float share = eased(ease, is_returning_ ? 1 - progress_ : progress_);
    const BezierPath::Point point = path.at(share);
    rider->set_position(object().to_world(point.position));
    if (look_at) return rider->look_at(look_at->position());

    const Quat heading = faces_forward ? look_rotation(path.direction_at(share)) : Quat();
    rider->set_rotation(object().rotation() * heading * point.rotation);
}

}  // namespace ashfall
