/*
 * Plays clips by name, one at a time, with a queue behind the current one. progress_ remembers
 * time and speed per clip, so both can be set for a clip that is not playing. Changes of clip go
 * through switch_to, which starts the fade and sets whether the clip loops, while animate advances
 * the time, shows the pose and moves on to the next clip at the end.
 */
#include "platform/animation/clip_player.h"

#include <cmath>

namespace ashfall {

void ClipPlayer::describe(Schema& schema) {
    schema.field("clips", &ClipPlayer::clips);
    schema.field("default", &ClipPlayer::default_clip);
    schema.field("play_on_start", &ClipPlayer::play_on_start);
    schema.field("fade", &ClipPlayer::fade);
}

void ClipPlayer::verify() const {
    if (!clips) throw DataError("needs clips=");
    if (!default_clip.empty() && !has_clip(default_clip)) throw DataError("has no clip " + default_clip);
    verify_clips(object(), *clips);
}

std::vector<std::string> ClipPlayer::clip_names() const {
    std::vector<std::string> names;
    if (!clips) return names;
    for (const Clip& clip : clips->clips) names.push_back(clip.name);
    return names;
}

float ClipPlayer::clip_length(std::string_view name) const {
    const Clip* clip = find(name);
    return clip ? clip->length : 0;
}

void ClipPlayer::play(std::string_view name) {
    const Clip* clip = find(name);
    if (!clip) return;
    queue_.clear();
    switch_to(clip);
}

void ClipPlayer::play_once(std::string_view name) {
    play(name);
    // An unknown name leaves the old clip playing, and that one must keep its looping.
    if (is_playing(name)) is_looping_ = false;
}

void ClipPlayer::queue(std::string_view name) {
    const Clip* clip = find(name);
    if (!clip) return;
    // With nothing playing, or a loop that would not end, there is nothing to wait for.
    if (!current_ || is_looping_) return switch_to(clip);
    // A loop would never let its successor play.
    std::erase_if(queue_, [](const Clip* waiting) { return waiting->loops; });
    queue_.push_back(clip);
}

void ClipPlayer::stop() {
    queue_.clear();
    // Otherwise a stop before the start would be undone by on_start.
    play_on_start = false;
    current_ = nullptr;
}

void ClipPlayer::set_speed(std::string_view name, float speed) {
    if (const Clip* clip = find(name)) progress_[clip].speed = speed;
}

void ClipPlayer::set_all_speeds(float speed) {
    for (const std::string& name : clip_names()) set_speed(name, speed);
}

void ClipPlayer::set_time(std::string_view name, float seconds) {
    const Clip* clip = find(name);
    // A clip that does not loop may be set past its end; sample clamps the time.
    if (clip) progress_[clip].time = clip->loops ? std::fmod(seconds, clip->length) : seconds;
}

void ClipPlayer::show_at(std::string_view name, float seconds) {
    const Clip* clip = find(name);
    if (!clip) return;
    clip->sample(seconds, 1, pose_);
    // A fade still under way would blend the requested pose with an older one.
    rig().begin_fade(0);
    rig().show(pose_, 0);
}

Rig& ClipPlayer::rig() {
    // Made on first use, so that a clip can be played or shown before on_start.
    if (!rig_) rig_.emplace(object(), *clips);
    return *rig_;
}

void ClipPlayer::switch_to(const Clip* clip) {
    // A one-shot clip that is interrupted starts afresh next time, while a loop resumes where it
    // left off.
    if (current_ && !current_->loops) progress_[current_].time = Rig::before_start;
    // Replaying the current loop goes on without a fade. A quarter of the clip is the longest
    // fade, so a clip of 0.4 seconds gets at most 0.1.
    if (clip && (clip != current_ || !clip->loops)) rig().begin_fade(std::min(fade, clip->length / 4));
    current_ = clip;
    is_looping_ = clip && clip->loops;
}

void ClipPlayer::on_start() {
    if (play_on_start && !current_) play();
    animate(0);
}

void ClipPlayer::animate(float seconds) {
    if (!current_) return;
    const Clip& clip = *current_;
    Progress& progress = progress_[&clip];
    const float before = progress.time;
    // A negative speed holds the clip still instead of running it backwards.
    const float passed = seconds * std::max(progress.speed, 0.0f);
    const float now = std::max(before, 0.0f) + passed;
    progress.time = is_looping_ ? std::fmod(now, clip.length) : now;

    clip.sample(progress.time, 1, pose_);
    rig().show(pose_, passed);
    if (!is_looping_ && now >= clip.length) {
        // switch_to rewinds only clips that do not loop, so a loop played once has to be rewound
        // here.
        progress.time = Rig::before_start;
        switch_to(queue_.empty() ? nullptr : queue_.front());
        if (!queue_.empty()) queue_.pop_front();
    }
    // Cues come last and use the clip that was just shown, so its final cues still play after the
    // switch. If one of them leads to play, that choice is not overwritten by the queue.
    rig().play_cues(clip, before, now);
}

}  // namespace ashfall
