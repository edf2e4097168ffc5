/*
 * Mixes poses and samples clips. sample blends the two stored frames round a moment and lays the
 * result over the caller's pose, using mix for both. Clip sets are found by name and loaded
 * through the shared cache.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/data/asset_cache.h"

namespace ashfall {

TargetPose mix(const TargetPose& from, const TargetPose& to, float share) {
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way.
    const Quat near_turn = dot(from.turn, to.turn) < 0 ? -to.turn : to.turn;
    TargetPose mixed{glm::mix(from.move, to.move, share),
                     glm::normalize(from.turn * (1 - share) + near_turn * share),
                     glm::mix(from.scale, to.scale, share)};
    mixed.reach_weight = glm::mix(from.reach_weight, to.reach_weight, share);
    if (mixed.reach_weight > 0) {
        // A pose that does not reach has no say in where to.
        const float say = to.reach_weight * share / mixed.reach_weight;
        mixed.reach = glm::mix(from.reach, to.reach, say);
        mixed.bend = glm::mix(from.bend, to.bend, say);
    }
    return mixed;
}

void Clip::sample(float time, float weight, Pose& pose) const {
    const float place = clamp01(time / length) * static_cast<float>(frames.size() - 1);
    // Stopping at the last frame but one keeps index + 1 valid: with 5 frames, the end is index 3
    // with share 1. It takes at least two frames.
    const auto index = std::min(static_cast<std::size_t>(place), frames.size() - 2);
    const float share = place - static_cast<float>(index);
    pose.resize(frames[index].size());
    for (std::size_t target = 0; target < pose.size(); ++target) {
        const TargetPose sampled = mix(frames[index][target], frames[index + 1][target], share);
        pose[target] = weight >= 1 ? sampled : mix(pose[target], sampled, weight);
    }
}

const Clip* ClipSet::find(std::string_view name) const {
    const auto found =
        std::find_if(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.name == name; });
    return found == clips.end() ? nullptr : &*found;
}

void read_value(const Value& value, Clips& clips) {
    clips = load_shared<ClipSet>(format("clips/{}.clips", value.text()), read_clip_set);
}

}  // namespace ashfall
