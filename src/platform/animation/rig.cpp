/*
 * Applies sampled poses to scene objects as offsets from the rest they had when the rig was built.
 * joints_, the targets of the clip set and the entries of a pose share one order, so a single
 * index serves all three. For each frame, show blends in the old pose, writes local transforms,
 * and then bends the limbs that reach for a goal. Fades begin with begin_fade, and cues are
 * carried out separately by play_cues.
 */
#include "platform/animation/rig.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"

namespace ashfall {
namespace {

Quat shortest_turn(Vec3 from, Vec3 to) {
    return {normalized(from), normalized(to)};
}

// Multiplied from the left, so the turn is about the axes of the world and not those of the bone.
void turn_in_world(Object& bone, Quat turn, float weight) {
    bone.set_rotation(blend(Quat(), turn, weight) * bone.rotation());
}

/// Where the middle joint of a limb of two bones lies when its end is at, or stretched towards, `goal`.
Vec3 middle_joint(Vec3 start, Vec3 goal, Vec3 bend, float upper, float lower) {
    const Vec3 along = normalized(goal - start);
    // The lower limit keeps the span above zero for the division below, the upper one leaves the
    // limb straight when the goal is too far away.
    const float span = glm::clamp(distance(start, goal), std::abs(upper - lower) + 1e-4f, upper + lower);
    // By the law of cosines. Bones of 3 and 4 with the goal at 5 give an advance of 1.8 and a
    // sideways step of 2.4.
    const float advance = (span * span + upper * upper - lower * lower) / (2 * span);
    const float sideways = std::sqrt(std::max(0.0f, upper * upper - advance * advance));
    return start + along * advance + normalized(bend - along * dot(bend, along)) * sideways;
}

}  // namespace

Rig::Rig(Object& root, const ClipSet& clips) : root_(root) {
    for (const ClipSet::Target& target : clips.targets) {
        const Ref<Object> object = target.name == "." ? Ref<Object>(root) : root.find_descendant(target.name);
        if (!object)
            throw DataError(format("a clip moves \"{}\", which is not below {}", target.name, root.path()));
        joints_.push_back(joint_of(*object, target));
        // For unit quaternions the conjugate is the inverse, so this is the object's rotation as
        // seen from the root.
        from_root_.push_back(glm::conjugate(root_.rotation()) * object->rotation());
    }
    add_limb_bones(clips);
}

Rig::Joint Rig::joint_of(Object& object, const ClipSet::Target& target) {
    if (&object != &root_) posed_.push_back(std::static_pointer_cast<Object>(object.shared_from_this()));
    return {&object,
            object.local_position(),
            object.local_rotation(),
            object.local_scale(),
            target.moves,
            target.turns,
            target.scales};
}

// Reaching turns the two objects above the end of a limb, even if no clip names them. Those that a
// clip already turns are left out, since show writes their rotation anyway. It searches joints_,
// which must be complete by then.
void Rig::add_limb_bones(const ClipSet& clips) {
    for (std::size_t index = 0; index < joints_.size(); ++index) {
        const auto reaches = [index](const Clip& clip) {
            return clip.frames.front()[index].reach_weight > 0;
        };
        if (std::none_of(clips.clips.begin(), clips.clips.end(), reaches)) continue;

        Object* bone = joints_[index].object;
        for (int level = 0; level < 2; ++level) {
            bone = bone->parent().get();
            if (bone == nullptr || !bone->parent())
                throw DataError(clips.targets[index].name + " is not the end of a limb");
            const auto is_turned = [&](const Joint& joint) { return joint.object == bone && joint.turns; };
            if (std::none_of(joints_.begin(), joints_.end(), is_turned))
                limb_bones_.push_back(joint_of(*bone, {}));
        }
    }
}

void Rig::begin_fade(float seconds) {
    // Holds the blended result if a fade was still under way, so a new fade begins from what is on
    // screen without a jump.
    faded_from_ = shown_;
    fade_length_ = shown_.empty() ? 0 : seconds;
    fade_elapsed_ = 0;
}

void Rig::show(Pose& pose, float seconds_passed) {
    shown_.swap(pose);
    fade_elapsed_ += seconds_passed;
    if (fade_elapsed_ < fade_length_) {
        // With a fade of 0.08 seconds, 0.02 seconds in gives a share of about 0.16. The blend is
        // stored back into shown_.
        const float share = glm::smoothstep(0.0f, fade_length_, fade_elapsed_);
        for (std::size_t i = 0; i < shown_.size(); ++i) shown_[i] = mix(faded_from_[i], shown_[i], share);
    }

    // Reaching turns a bone further from where it stands, so without this the turns would pile up
    // from frame to frame.
    for (const Joint& bone : limb_bones_) bone.object->set_local_rotation(bone.rotation);
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        const Joint& joint = joints_[i];
        Object& object = *joint.object;
        if (joint.moves) object.set_local_position(joint.position + shown_[i].move);
        if (joint.turns) object.set_local_rotation(joint.rotation * shown_[i].turn);
        if (joint.scales) object.set_local_scale(joint.scale * shown_[i].scale);
    }
    // A separate pass, because reaching reads world positions, which are right only once all
    // joints have been posed.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        if (shown_[i].reach_weight > 0) reach(i, shown_[i]);
    }
}

void Rig::reach(std::size_t end, const TargetPose& pose) {
    Object& tip = *joints_[end].object;
    Object& lower = *tip.parent();
    Object& upper = *lower.parent();
    const Vec3 start = upper.position();
    const Vec3 goal = root_.to_world(pose.reach);
    const Vec3 bend = root_.rotation() * (pose.bend == Vec3() ? axis::forward : pose.bend);
    const Vec3 middle = middle_joint(start, goal, bend, distance(start, lower.position()),
                                     distance(lower.position(), tip.position()));

    turn_in_world(upper, shortest_turn(lower.position() - start, middle - start), pose.reach_weight);
    // Read again after the upper bone has turned, as that carried the lower one along.
    const Vec3 joint = lower.position();
    turn_in_world(lower, shortest_turn(tip.position() - joint, goal - middle), pose.reach_weight);
    // A reaching foot or hand is turned relative to the whole body, so that a sole stays level.
    tip.set_rotation(
        blend(tip.rotation(), root_.rotation() * from_root_[end] * pose.turn, pose.reach_weight));
}

void Rig::play_cues(const Clip& clip, float from, float to) {
    for (const Cue& cue : clip.cues) {
        // The start is excluded and the end included, so frames that follow on from each other
        // play a cue once. In a loop of length 1, going from 0.9 to 1.1 plays a cue at 0.95 by the
        // first test and one at 0.05 by the second.
        const bool is_due =
            (cue.time > from && cue.time <= to) || (clip.loops && cue.time + clip.length <= to);
        if (!is_due) continue;
        if (cue.kind == Cue::Kind::message) {
            root_.send(cue.message);
        } else {
            joints_[cue.target].object->set_active(cue.kind == Cue::Kind::show);
        }
    }
}

void verify_clips(Object& root, const ClipSet& clips) {
    // Building the rig is itself the check for objects: its constructor throws on a missing one
    // and moves nothing.
    const Rig rig(root, clips);
    for (const Clip& clip : clips.clips) {
        for (const Cue& cue : clip.cues) {
            if (cue.kind != Cue::Kind::message || root.answers_to(cue.message)) continue;
            throw DataError(
                format("nothing answers to the event \"{}\" of the clip {}", cue.message, clip.name));
        }
    }
}

}  // namespace ashfall
