#pragma once

#include <vector>

#include "platform/animation/clip.h"
#include "platform/scene/object.h"

namespace ashfall {

/// The objects that a clip set moves below one animated object. It remembers how they rest, puts
/// them in poses, and blends from the last pose when the motion changes.
class Rig {
public:
    /// Takes the objects as they stand now for their resting pose. Throws when one is missing.
    Rig(Object& root, const ClipSet& clips);

    /// From now on, poses fade in over the one last shown.
    void begin_fade(float seconds);
    /// Swaps `pose` for the one shown before, whose room the next sampling can fill: each person would
    /// otherwise copy a pose every frame.
    void show(Pose& pose, float seconds_passed);
    /// Carries out the cues after `from` and up to `to`; times beyond a looping clip's end wrap round.
    void play_cues(const Clip& clip, float from, float to);

    /// Less than any time of a clip, so that cues at 0 are played.
    static constexpr float before_start = -1e-6f;

private:
    /// What posing reads of an object on every frame, and no more: a crowd has more joints than the
    /// caches hold.
    struct Joint {
        Object* object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    Joint joint_of(Object& object, const ClipSet::Target& target);
    void add_limb_bones(const ClipSet& clips);
    void reach(std::size_t end, const TargetPose& pose);

    Object& root_;
    std::vector<Joint> joints_;      // One for each target of the clips, in their order.
    std::vector<Quat> from_root_;    // How each of them is turned from the root at rest.
    std::vector<Joint> limb_bones_;  // Turned by reaching alone, so put back to rest before each pose.
    // The joints below the root, held so that they outlive the rig whatever becomes of them. The root
    // is not: it owns what animates it, and so the rig.
    std::vector<std::shared_ptr<Object>> posed_;
    Pose shown_;
    Pose faded_from_;
    float fade_length_ = 0;
    float fade_elapsed_ = 0;
};

/// Throws when the clips name an object that is not below `root`, or an event that it does not answer to.
void verify_clips(Object& root, const ClipSet& clips);

}  // namespace ashfall
