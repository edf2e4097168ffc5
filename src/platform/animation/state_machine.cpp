/*
 * Turns an animator document into a `StateMachine` whose states, parameters and transitions refer
 * to one another by index instead of by name. `read_state_machine` walks the document twice: the
 * first pass declares clips, parameters and states, the second resolves motions, transitions and
 * ignored triggers against them. A state may therefore lead to one that stands further down. A
 * name that resolves to nothing is reported through `fail` on the value or line that holds it.
 * `Condition::holds` then tests the current values by those same indices.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/data/asset_cache.h"

namespace ashfall {
namespace {

using Test = StateMachine::Condition::Test;

constexpr float default_blend = 0.25f;

template <class Named>
std::optional<std::size_t> index_of(const std::vector<Named>& list, std::string_view name) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Named& item) { return item.name == name; });
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

// Relies on `fail` not returning, since the index is dereferenced right after it.
std::size_t parameter_named(const StateMachine& machine, const Value& name) {
    const auto index = machine.find_parameter(name.text());
    if (!index) name.fail("is not a parameter");
    return *index;
}

/// "speed>0.1", "kind=2", "kind!=2", "ataca" or "!ataca".
StateMachine::Condition read_condition(const StateMachine& machine, const Value& value) {
    // Wraps a fragment of the text in a `Value` with the same node and key, so a failure in the
    // fragment is still tied to the place it came from.
    const auto part = [&](std::string_view text) { return Value(value.node(), value.key(), text); };
    const std::string_view text = value.text();
    // A leading "!" becomes "equal to 0", because the condition's value keeps its default of 0.
    if (text.starts_with('!')) return {parameter_named(machine, part(text.substr(1))), Test::equal};

    const auto sign = text.find_first_of("<>=!");
    // A bare name takes the defaults of `Condition`, unequal to 0, so it holds for any non-zero
    // value.
    if (sign == std::string_view::npos) return {parameter_named(machine, value)};
    // "kind!=2" gives sign 4 and number 6, hence "kind", "!=" and "2". With nothing after the sign
    // the search yields `npos`, which `substr` would refuse, so it is cut to the text's size and
    // the number is read from an empty fragment.
    const auto number = std::min(text.find_first_not_of("<>=!", sign), text.size());
    const auto test =
        part(text.substr(sign, number - sign))
            .choice<Test>(
                {{"=", Test::equal}, {"!=", Test::unequal}, {">", Test::above}, {"<", Test::below}});
    return {parameter_named(machine, part(text.substr(0, sign))), test,
            part(text.substr(number)).as<float>()};
}

// Needs every state and parameter to be declared already, because targets and conditions are
// looked up at once.
std::vector<StateMachine::Transition> read_transitions(const StateMachine& machine, const Node& owner) {
    std::vector<StateMachine::Transition> transitions;
    for (const Node& line : owner.children) {
        // These are the parts of a blend, which `read_motion` takes from the same children.
        if (line.keyword == "at") continue;
        if (line.keyword != "to") line.fail("cannot stand here");
        line.allow_only({"if", "after", "blend"});
        const auto target = machine.find_state(line.argument(0).text());
        if (!target) line.fail("is not a state");

        // Without conditions a transition waits by default until the motion has played through
        // (1). With conditions it may go as soon as they allow it (0).
        const auto conditions = line.find("if");
        transitions.push_back(
            {*target, {}, line.get("after", conditions ? 0.0f : 1.0f), line.get("blend", default_blend)});
        if (!conditions) continue;
        for (const Value& item : conditions->items())
            transitions.back().conditions.push_back(read_condition(machine, item));
    }
    return transitions;
}

// Calls itself for each "at" line, so a part of a blend can be a clip or another blend.
StateMachine::Motion read_motion(const StateMachine& machine, const Node& line) {
    line.allow_only({"clip", "by", "speed", line.keyword == "state" ? "ignores" : ""});
    StateMachine::Motion motion{.speed = line.get("speed", 1.0f), .stretches = line.has_flag("stretch")};
    if (const auto clip = line.find("clip")) {
        motion.clip = machine.clips->find(clip->text());
        if (!motion.clip) clip->fail("is not a clip");
        return motion;
    }
    motion.parameter = parameter_named(machine, line.require("by"));
    for (const Node& part : line.children) {
        if (part.keyword != "at") continue;
        const float position = part.argument(0).as<float>();
        // Positions must rise strictly: after 0 and 2, another 2 is refused. Whoever blends can
        // thus count on sorted parts with a gap above zero between neighbours.
        if (!motion.parts.empty() && position <= motion.parts.back().position) part.fail("is out of order");
        motion.parts.push_back(read_motion(machine, part));
        // The position belongs to the blend above, so it is set here and not in the nested call,
        // which reads the part's own motion.
        motion.parts.back().position = position;
    }
    if (motion.parts.empty()) line.fail("has nothing to blend");
    return motion;
}

// The first pass. An "any" line is let through untouched, as its targets may not be declared yet.
void read_declaration(StateMachine& machine, const Node& line) {
    if (line.keyword == "clips") {
        machine.clips = line.argument(0).as<Clips>();
    } else if (line.keyword == "values" || line.keyword == "triggers") {
        for (const std::string& name : line.arguments)
            machine.parameters.push_back({name, line.keyword == "triggers"});
    } else if (line.keyword == "state") {
        // Looked up before the state is added, so the second state of a name fails and names stay
        // unique.
        if (machine.find_state(line.argument(0).text())) line.fail("is there twice");
        machine.states.push_back(
            {.name = line.arguments.front(), .starts_anywhere = line.has_flag("anywhere")});
    } else if (line.keyword != "any") {
        line.fail("cannot stand here");
    }
}

StateMachine read_state_machine(const Node& document) {
    StateMachine machine;
    for (const Node& line : document.children) read_declaration(machine, line);
    if (!machine.clips || machine.states.empty()) document.fail("needs clips and a state");

    for (const Node& line : document.children) {
        if (line.keyword == "any") machine.from_any_state = read_transitions(machine, line);
        if (line.keyword != "state") continue;
        // The first pass has added this state, so the lookup succeeds, and as `states` no longer
        // grows the reference stays valid through the loop body.
        StateMachine::State& state = machine.states[*machine.find_state(line.arguments.front())];
        state.motion = read_motion(machine, line);
        state.transitions = read_transitions(machine, line);
        if (const auto ignored = line.find("ignores")) {
            for (const Value& name : ignored->items())
                state.ignored.push_back(parameter_named(machine, name));
        }
    }
    return machine;
}

}  // namespace

// `values` must hold an entry for each of the machine's parameters, in their order, as the index
// is not checked. Equality is exact, which suits whole numbers and triggers better than measured
// values.
bool StateMachine::Condition::holds(std::span<const float> values) const {
    const float actual = values[parameter];
    switch (test) {
        case Test::equal: return actual == value;
        case Test::unequal: return actual != value;
        case Test::above: return actual > value;
        case Test::below: break;
    }
    return actual < value;
}

std::optional<std::size_t> StateMachine::find_parameter(std::string_view name) const {
    return index_of(parameters, name);
}

std::optional<std::size_t> StateMachine::find_state(std::string_view name) const {
    return index_of(states, name);
}

void read_value(const Value& value, std::shared_ptr<const StateMachine>& machine) {
    machine = load_shared<StateMachine>(format("animators/{}.animator", value.text()), read_state_machine);
}

}  // namespace ashfall
