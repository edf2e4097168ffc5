#pragma once

#include "platform/animation/animated.h"
#include "platform/animation/bezier_path.h"
#include "platform/animation/tween.h"

namespace ashfall {

/// Carries an object along a path that lies in this object's space: a camera's fly-in, a
/// helicopter's round. The rider faces `look_at` if there is one, else the way it travels if it
/// `faces_forward`, else as the points are turned.
class PathAnimator : public Animated {
public:
    static void describe(Schema& schema);

    BezierPath path;
    Ref<Object> rider;
    Ref<Object> look_at;
    bool faces_forward = false;
    float duration = 10;  ///< Seconds for the whole path. Changing it keeps the progress.
    Ease ease = Ease::linear;
    Repeat repeat = Repeat::once;
    bool play_on_start = false;
    Ref<PathAnimator> next;  ///< Played when this one ends.
    Ref<Object> listener;    ///< Gets the path's events.

    /// Goes on from where it is; from the start when it has ended.
    void play();
    void pause() { is_playing_ = false; }
    /// Back to the start, leaving the rider where it is.
    void stop();

    bool is_playing() const { return is_playing_; }
    /// The share of its duration that has passed.
    float progress() const { return progress_; }
    /// In the world, at a share of the path's length.
    Vec3 position_at(float share) const { return object().to_world(path.at(share).position); }

    void verify() const override;

private:
    struct Event {
        float progress;
        std::string message;
    };

    void read_lines(const Node& line) override;
    void on_start() override;
    void animate(float seconds) override;
    void place_rider();

    std::vector<Event> events_;
    std::size_t next_event_ = 0;
    float progress_ = 0;
    bool is_playing_ = false;
    bool is_returning_ = false;
};

}  // namespace ashfall
