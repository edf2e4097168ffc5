#pragma once

#include <optional>
#include <span>

#include "platform/animation/clip.h"

namespace ashfall {

/// The states of an `Animator` and the ways between them, from animators/NAME.animator.
struct StateMachine {
    struct Parameter {
        std::string name;
        bool is_trigger = false;
    };

    /// A clip, or a blend of motions that lie along one parameter.
    struct Motion {
        const Clip* clip = nullptr;
        float speed = 1;
        float position = 0;  ///< Its place in the blend above it.
        std::size_t parameter = 0;
        /// A blend over the ground: its parameter is a speed, which a larger body covers in longer strides,
        /// and beyond the last motion it plays faster, so that feet keep their grip.
        bool stretches = false;
        std::vector<Motion> parts;
    };

    struct Condition {
        enum class Test { equal, unequal, above, below };

        std::size_t parameter = 0;
        Test test = Test::unequal;
        float value = 0;

        bool holds(std::span<const float> values) const;
    };

    struct Transition {
        std::size_t target = 0;
        std::vector<Condition> conditions;
        float after = 0;  ///< The share of the state's motion that must have played.
        float blend = 0;
    };

    struct State {
        std::string name;
        Motion motion;
        bool starts_anywhere = false;  ///< At a random point of its loop, so that a crowd is out of step.
        std::vector<Transition> transitions;
        std::vector<std::size_t> ignored;  ///< Triggers that it drops, so that they do not fire later.
    };

    Clips clips;
    std::vector<Parameter> parameters;
    std::vector<State> states;  ///< The first is where it starts.
    std::vector<Transition> from_any_state;

    std::optional<std::size_t> find_parameter(std::string_view name) const;
    std::optional<std::size_t> find_state(std::string_view name) const;
};

void read_value(const Value& value, std::shared_ptr<const StateMachine>& machine);

}  // namespace ashfall
