/*
 * Plays a state machine on a rig. Parameters live as floats in values_, and each frame
 * take_transition tests them and may enter another state. weigh then flattens that state's motion
 * into weighted clips, which animate advances by one common phase, mixes into pose_ and hands to
 * the rig. The heaviest clip decides whether the phase wraps and which cues are played.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"

namespace ashfall {

void Animator::describe(Schema& schema) {
    schema.field("machine", &Animator::machine);
    schema.field("speed", &Animator::speed);
}

void Animator::assemble() {
    if (!machine) throw DataError("an Animator needs machine=");
    // Made before the start, so that the game can set parameters on an animator that has not
    // started yet.
    values_.assign(machine->parameters.size(), 0);
}

void Animator::verify() const {
    verify_clips(object(), *machine->clips);
}

std::size_t Animator::index_of(std::string_view parameter) const {
    const auto index = machine->find_parameter(parameter);
    if (!index)
        throw DataError(format("the animator of {} has no parameter \"{}\"", object().path(), parameter));
    return *index;
}

void Animator::play(std::string_view state, float blend_seconds) {
    const auto index = machine->find_state(state);
    if (!index) throw DataError(format("the animator of {} has no state \"{}\"", object().path(), state));
    enter(*index, blend_seconds);
}

void Animator::on_start() {
    random_ = Random(game_random().next());
    rig_.emplace(object(), *machine->clips);
    // state_ may already have been chosen by play, which works without a rig.
    enter(state_, 0);
    // What was set before the start shows from the first frame: a corpse is not seen falling.
    for (std::size_t steps = machine->states.size(); steps > 0 && take_transition(); --steps) continue;
    if (is_enabled()) animate(0);
}

void Animator::enter(std::size_t state, float blend_seconds) {
    state_ = state;
    played_ = 0;
    // A random phase keeps characters in the same state from moving in step.
    phase_ = machine->states[state].starts_anywhere ? random_.real(0, 0.99f) : Rig::before_start;
    if (rig_) rig_->begin_fade(blend_seconds);
}

bool Animator::take_transition() {
    const auto is_open = [this](const StateMachine::Transition& transition) {
        const auto holds = [this](const StateMachine::Condition& condition) {
            return condition.holds(values_);
        };
        // The wait is counted in runs of the motion, not seconds: 0.5 opens halfway through the
        // first run.
        return played_ >= transition.after &&
               std::all_of(transition.conditions.begin(), transition.conditions.end(), holds);
    };
    // Transitions from any state go before the state's own, and in each list the first open one
    // wins.
    for (const auto* transitions : {&machine->from_any_state, &machine->states[state_].transitions}) {
        const auto open = std::find_if(transitions->begin(), transitions->end(), is_open);
        if (open == transitions->end()) continue;
        for (const StateMachine::Condition& condition : open->conditions) {
            // Only the transition that is taken uses up its triggers; those of a closed one stay
            // set.
            if (machine->parameters[condition.parameter].is_trigger) values_[condition.parameter] = 0;
        }
        enter(open->target, open->blend);
        return true;
    }
    // Reached only when nothing opened, so a trigger that this state ignores does not wait for a
    // later state.
    for (const std::size_t trigger : machine->states[state_].ignored) values_[trigger] = 0;
    return false;
}

void Animator::weigh(const StateMachine::Motion& motion, float weight, float pace) {
    if (weight <= 0) return;
    pace *= motion.speed;
    if (motion.clip) return playing_.push_back({motion.clip, weight, pace});

    const float scale = motion.stretches ? std::abs(object().world_scale().z) : 1;
    // A larger character covers more ground per stride, so at twice the scale a speed of 3 picks
    // the motion for 1.5.
    const float value = values_[motion.parameter] / std::max(scale, 1e-3f);
    const auto& parts = motion.parts;
    const auto above =
        std::find_if(parts.begin(), parts.end(), [&](const auto& part) { return part.position > value; });
    if (above == parts.begin()) return weigh(parts.front(), weight, pace);

    const auto& below = *(above - 1);
    if (above == parts.end()) {
        // Past the last part a stretching motion plays faster instead: with the last part at 3, a
        // value of 4.5 gives 1.5 times the pace.
        return weigh(below, weight,
                     motion.stretches && below.position > 0 ? pace * value / below.position : pace);
    }
    // With parts at 0 and 3, a value of 1 gives shares of two thirds and one third.
    const float share = (value - below.position) / (above->position - below.position);
    weigh(below, weight * (1 - share), pace);
    weigh(*above, weight * share, pace);
}

// Blended clips share one phase, so that their footfalls stay together.
void Animator::animate(float seconds) {
    take_transition();
    playing_.clear();
    weigh(machine->states[state_].motion, 1, 1);

    float runs_per_second = 0;
    // Two clips of 1 and 2 seconds at equal weight give 0.5 + 0.25 = 0.75 runs a second.
    for (const WeightedClip& part : playing_) runs_per_second += part.weight * part.speed / part.clip->length;
    const auto is_lighter = [](const WeightedClip& a, const WeightedClip& b) { return a.weight < b.weight; };
    const Clip& leader = *std::max_element(playing_.begin(), playing_.end(), is_lighter)->clip;

    const float advance = seconds * speed * runs_per_second;
    const float before = phase_;
    // before_start counts as 0 for the motion, while play_cues below still gets the unchanged
    // phase.
    const float now = std::max(phase_, 0.0f) + advance;
    played_ += advance;
    phase_ = leader.loops ? now - std::floor(now) : now;

    float weight_so_far = 0;
    for (const WeightedClip& part : playing_) {
        weight_so_far += part.weight;
        // Mixing one after another needs a running share: weights 0.5, 0.3 and 0.2 become 1, 0.375
        // and 0.2. The first share is 1, which replaces the last frame's pose.
        part.clip->sample(phase_ * part.clip->length, part.weight / weight_so_far, pose_);
    }
    rig_->show(pose_, seconds * speed);
    rig_->play_cues(leader, before * leader.length, now * leader.length);
}

}  // namespace ashfall
