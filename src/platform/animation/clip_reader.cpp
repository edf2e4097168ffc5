/*
 * Turns a parsed document of clip lines into a ClipSet whose clips hold ready-made poses at even
 * steps of time. Each line gets its own ClipReader: the constructor gathers tracks and cues, then
 * finish samples the tracks and moves the clip out, so it can be called only once. Tracks, cues
 * and poses refer to an object by its index in the set's target list, which the readers share and
 * only ever append to. Because later clips can lengthen that list, read_clip_set evens out the
 * size of the frames at the end.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/animation/clip.h"
#include "platform/animation/curve.h"
#include "platform/base/text.h"

namespace ashfall {
namespace {

enum class Channel { move, turn, scale, reach, bend };

Channel channel_named(const Value& word) {
    return word.choice<Channel>({{"move", Channel::move},
                                 {"turn", Channel::turn},
                                 {"scale", Channel::scale},
                                 {"reach", Channel::reach},
                                 {"bend", Channel::bend}});
}

/// One contribution to one channel of one target. Contributions add up.
struct Track {
    std::size_t target = 0;
    Channel channel = Channel::move;
    Curve keys;
    Vec3 amplitude;
    // Sine periods over the whole clip, not per second; phase is a share of one period. With 2
    // cycles, a phase of 0.25 and a length of 1, the wave is at full amplitude at time 0 and
    // crosses zero at 0.125. A whole number of cycles ends on the value it began with.
    float cycles = 0;
    float phase = 0;

    Vec3 at(float time, float length) const {
        const Vec3 wave = amplitude * std::sin(radians(360 * (cycles * time / length + phase)));
        return keys.is_empty() ? wave : keys.at(time) + wave;
    }
};

class ClipReader {
public:
    ClipReader(const Node& line, ClipSet& set) : set_(set) {
        if (line.keyword != "clip") line.fail("a clip must stand here");
        line.allow_only({"length"});
        clip_.name = line.argument(0).text();
        clip_.length = line.require("length").as<float>();
        clip_.loops = line.has_flag("loop");
        if (clip_.length <= 0) line.fail("needs a length above 0");
        // The set holds only clips finished before this one, so the later of two equal names is
        // the one reported.
        if (set.find(clip_.name)) line.fail("is there twice");
        // Comes after the length is known and checked, since times given in percent are worked out
        // from it while the parts are read.
        for (const Node& part : line.children) read_line(part);
    }

    // Tracks from poses join the others here, because a later pose line may still add keys to
    // them. Loops have to be closed before sampling, or the frames near the ends would hold still
    // instead of flowing into each other.
    Clip finish() {
        for (auto& posed : posed_) tracks_.push_back(std::move(posed.second));
        for (Track& track : tracks_) {
            if (clip_.loops) track.keys.close_loop(clip_.length);
        }
        // Short clips are the quick ones: a shot, a bolt.
        const int steps = std::max(1, ceil_to_int(clip_.length * (clip_.length < 1 ? 60.0f : 30.0f)));
        // Runs up to and including steps, so that the first frame lies at 0 and the last at the
        // full length. A clip of 0.5 seconds gets 30 steps and 31 frames, one of 2 seconds gets 60
        // steps and 61 frames.
        for (int step = 0; step <= steps; ++step) {
            clip_.frames.push_back(
                pose_at(clip_.length * static_cast<float>(step) / static_cast<float>(steps)));
        }
        // Stable, so that cues at the same time keep the order in which they were written.
        std::stable_sort(clip_.cues.begin(), clip_.cues.end(),
                         [](const Cue& a, const Cue& b) { return a.time < b.time; });
        return std::move(clip_);
    }

private:
    void read_line(const Node& line) {
        if (line.keyword == "pose") {
            read_pose(line);
        } else if (line.keyword == "wave") {
            read_wave(line);
        } else if (line.keyword == "event") {
            clip_.cues.push_back(
                {time_of(line.argument(0)), Cue::Kind::message, line.argument(1).as<std::string>()});
        } else if (line.keyword == "show" || line.keyword == "hide") {
            const auto kind = line.keyword == "show" ? Cue::Kind::show : Cue::Kind::hide;
            clip_.cues.push_back(
                {time_of(line.argument(0)), kind, {}, target_named(line.argument(1).text())});
        } else {
            read_keys(line);
        }
    }

    // Plain numbers are seconds, a percentage is a share of the clip: "50%" in a clip of 2 seconds
    // is 1 second.
    float time_of(const Value& value) const {
        const std::string_view text = value.text();
        if (!text.ends_with('%')) return value.as<float>();
        return Value(value.node(), value.key(), text.substr(0, text.size() - 1)).as<float>() * clip_.length /
               100;
    }

    std::size_t target_named(std::string_view name) {
        auto& targets = set_.targets;
        const auto found =
            std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return t.name == name; });
        // Taken before the push, which may invalidate the iterators. For a new name it equals the
        // old size, which is just where the new target lands.
        const auto index = static_cast<std::size_t>(found - targets.begin());
        if (found == targets.end()) targets.push_back({std::string(name)});
        return index;
    }

    // The flags gather over all clips of the set, and tell Rig which parts of an object to write.
    // Reach and bend count as turning, because they take effect through rotations.
    Track new_track(std::string_view name, Channel channel) {
        const std::size_t index = target_named(name);
        ClipSet::Target& target = set_.targets[index];
        target.moves |= channel == Channel::move;
        target.scales |= channel == Channel::scale;
        target.turns |= channel != Channel::move && channel != Channel::scale;
        return {index, channel};
    }

    /// Scales are kept as their difference from 1, so that they add up like everything else.
    static Vec3 key_value(const Value& value, Channel channel) {
        // A scale key of 1.2 is kept as 0.2, so a second track with 1.1 brings the sum to 0.3
        // above normal size.
        return value.as<Vec3>() - Vec3(channel == Channel::scale ? 1.0f : 0.0f);
    }

    // The keyword names the channel, and each attribute is a key with its time as the name, apart
    // from "shift". Shifted keys may lie past the end of a looping clip; close_loop then supplies
    // their copies one length earlier.
    void read_keys(const Node& line) {
        Track track = new_track(line.argument(0).text(), channel_named(Value(line, "", line.keyword)));
        const float shift = line.find("shift") ? time_of(line.require("shift")) : 0;
        for (const Attribute& key : line.attributes) {
            if (key.key == "shift") continue;
            track.keys.add_key(time_of(Value(line, "", key.key)) + shift,
                               key_value(line.require(key.key), track.channel));
        }
        // Without timed keys the second argument is a constant, as a curve with one key has the
        // same value at any time.
        if (track.keys.is_empty()) track.keys.add_key(0, key_value(line.argument(1), track.channel));
        if (line.has_flag("linear")) track.keys.make_linear();
        tracks_.push_back(std::move(track));
    }

    void read_pose(const Node& pose) {
        for (const Node& line : pose.children) {
            for (const Attribute& attribute : line.attributes) {
                const Track blank = new_track(line.keyword, channel_named(Value(line, "", attribute.key)));
                // Poses that name the same target and channel share one track, so the motion runs
                // from pose to pose. Separate tracks would be added together instead.
                Track& track = posed_.try_emplace({blank.target, blank.channel}, blank).first->second;
                for (const Value& time : pose.argument(0).items()) {
                    track.keys.add_key(time_of(time), key_value(line.require(attribute.key), track.channel));
                }
            }
        }
    }

    // The amplitude of a scale wave is not lowered by 1 as keys are, since a wave already is a
    // difference.
    void read_wave(const Node& line) {
        line.allow_only({"cycles", "phase"});
        Track track = new_track(line.argument(1).text(), channel_named(line.argument(0)));
        track.amplitude = line.argument(2).as<Vec3>();
        track.cycles = line.get("cycles", 1.0f);
        track.phase = line.get("phase", 0.0f);
        tracks_.push_back(std::move(track));
    }

    Pose pose_at(float time) const {
        Pose pose(set_.targets.size());
        // Turns are summed as angles and made into a rotation once at the end, because quaternions
        // cannot be added up this way.
        std::vector<Vec3> angles(pose.size());
        for (const Track& track : tracks_) {
            const Vec3 value = track.at(time, clip_.length);
            TargetPose& target = pose[track.target];
            switch (track.channel) {
                case Channel::move: target.move += value; break;
                case Channel::turn: angles[track.target] += value; break;
                case Channel::scale: target.scale += value; break;
                case Channel::bend: target.bend += value; break;
                case Channel::reach:
                    target.reach += value;
                    // Set in every frame of a clip that has a reach track, which lets Rig judge a
                    // clip by its first frame.
                    target.reach_weight = 1;
                    break;
            }
        }
        for (std::size_t target = 0; target < pose.size(); ++target)
            pose[target].turn = from_euler(angles[target]);
        return pose;
    }

    ClipSet& set_;
    Clip clip_;
    std::vector<Track> tracks_;
    std::map<std::pair<std::size_t, Channel>, Track> posed_;
};

}  // namespace

ClipSet read_clip_set(const Node& document) {
    ClipSet set;
    for (const Node& line : document.children) set.clips.push_back(ClipReader(line, set).finish());
    // A clip read when the set had 2 targets has frames of 2 entries. If later clips bring the set
    // to 5, those frames grow to 5, as Rig looks up an entry for each target.
    for (Clip& clip : set.clips) {
        for (Pose& frame : clip.frames) frame.resize(set.targets.size());
    }
    return set;
}

}  // namespace ashfall
