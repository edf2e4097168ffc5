#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/document.h"

namespace ashfall {

/// How one target stands, as an offset from its resting pose.
struct TargetPose {
    Vec3 move;
    Quat turn;
    Vec3 scale{1};
    Vec3 reach;              ///< Where the end of a limb should be, in the animated object's space.
    Vec3 bend;               ///< The way that limb's middle joint points, in the same space.
    float reach_weight = 0;  ///< 0 leaves the limb to the turns of its bones.
};

TargetPose mix(const TargetPose& from, const TargetPose& to, float share);

/// One entry for each target of a clip set.
using Pose = std::vector<TargetPose>;

/// Something that happens at a moment of a clip.
struct Cue {
    enum class Kind { message, show, hide };

    float time = 0;
    Kind kind = Kind::message;
    std::string message;
    std::size_t target = 0;
};

/// A motion, sampled at an even rate when it is loaded so that playing it costs next to nothing.
struct Clip {
    std::string name;
    float length = 1;
    bool loops = false;
    std::vector<Pose> frames;  ///< The first at time 0, the last at `length`.
    std::vector<Cue> cues;     ///< In order of time.

    /// Mixes `weight` of the pose at `time` into `pose`; weight 1 replaces it.
    void sample(float time, float weight, Pose& pose) const;
};

/// The clips of one file, clips/NAME.clips, which all move the same named objects.
struct ClipSet {
    /// An object that some clip touches, and how. What no clip touches is left to the game.
    struct Target {
        std::string name;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    std::vector<Target> targets;
    std::vector<Clip> clips;

    const Clip* find(std::string_view name) const;
};

/// A clip set as a field, named in data by its file.
using Clips = std::shared_ptr<const ClipSet>;
void read_value(const Value& value, Clips& clips);

ClipSet read_clip_set(const Node& document);

}  // namespace ashfall
