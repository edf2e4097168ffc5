#pragma once

#include "platform/animation/animated.h"
#include "platform/animation/rig.h"
#include "platform/animation/state_machine.h"
#include "platform/math/random.h"

namespace ashfall {

/// Moves a character by a state machine. The game sets parameters and reads the state; disabling it
/// leaves the bones to someone else.
class Animator : public Animated {
public:
    static void describe(Schema& schema);

    std::shared_ptr<const StateMachine> machine;
    float speed = 1;

    /// A parameter that the machine lacks is a fault in the content, and throws.
    void set_float(std::string_view parameter, float value) { values_[index_of(parameter)] = value; }
    void set_int(std::string_view parameter, int value) { set_float(parameter, static_cast<float>(value)); }
    void set_bool(std::string_view parameter, bool value) { set_float(parameter, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void set_trigger(std::string_view parameter) { set_bool(parameter, true); }
    void reset_trigger(std::string_view parameter) { set_bool(parameter, false); }
    float get_float(std::string_view parameter) const { return values_[index_of(parameter)]; }
    bool get_bool(std::string_view parameter) const { return get_float(parameter) != 0; }

    /// A state counts from the moment that the blend into it begins.
    const std::string& state() const { return machine->states[state_].name; }
    /// Goes straight to a state, whatever the transitions say.
    void play(std::string_view state, float blend_seconds = 0);

    void verify() const override;

private:
    struct WeightedClip {
        const Clip* clip;
        float weight;
        float speed;
    };

    void assemble() override;
    void on_start() override;
    void animate(float seconds) override;

    std::size_t index_of(std::string_view parameter) const;
    bool take_transition();
    void enter(std::size_t state, float blend_seconds);
    void weigh(const StateMachine::Motion& motion, float weight, float pace);

    std::optional<Rig> rig_;
    std::vector<float> values_;
    std::size_t state_ = 0;
    float played_ = 0;  // Whole runs of the motion since the state was entered.
    float phase_ = Rig::before_start;
    std::vector<WeightedClip> playing_;
    Pose pose_;
    Random random_;
};

}  // namespace ashfall
