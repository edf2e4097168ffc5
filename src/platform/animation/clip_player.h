#pragma once

#include <deque>
#include <map>
#include <optional>

#include "platform/animation/animated.h"
#include "platform/animation/rig.h"

namespace ashfall {

/// Plays clips by name, one at a time: weapons, hands, props, cutscenes. Asking for a clip that it
/// does not have does nothing.
class ClipPlayer : public Animated {
public:
    static void describe(Schema& schema);

    Clips clips;
    std::string default_clip;
    bool play_on_start = false;
    float fade = 0.08f;  ///< Seconds over which one clip gives way to the next.

    bool has_clip(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> clip_names() const;
    /// In seconds at speed 1; 0 without such a clip.
    float clip_length(std::string_view name) const;

    /// Drops the queue. A looping clip goes on from where it was, any other starts over.
    void play(std::string_view name);
    void play() { play(default_clip); }
    /// Plays even a looping clip only to its end.
    void play_once(std::string_view name);
    /// After the queued clips have ended; at once when nothing plays, or only a loop.
    void queue(std::string_view name);
    /// Holds the pose.
    void stop();

    bool is_playing() const { return current_ != nullptr; }
    bool is_playing(std::string_view name) const { return current_ && current_->name == name; }

    void set_speed(std::string_view name, float speed);
    void set_all_speeds(float speed);
    /// Where that clip stands, or will start from.
    void set_time(std::string_view name, float seconds);
    /// Puts the objects in a clip's pose right now, without playing it.
    void show_at(std::string_view name, float seconds);

    void verify() const override;

private:
    struct Progress {
        float time = Rig::before_start;
        float speed = 1;
    };

    void on_start() override;
    void animate(float seconds) override;

    const Clip* find(std::string_view name) const { return clips ? clips->find(name) : nullptr; }
    Rig& rig();
    void switch_to(const Clip* clip);

    std::optional<Rig> rig_;
    std::map<const Clip*, Progress> progress_;
    std::deque<const Clip*> queue_;
    const Clip* current_ = nullptr;
    bool is_looping_ = false;
    Pose pose_;
};

}  // namespace ashfall
