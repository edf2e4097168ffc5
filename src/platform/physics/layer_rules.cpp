/*
 * Reads physics.rules into tables with one mask per layer. Both tables start with every layer set,
 * and rules can only take layers away from them, so repeated "ignore" and "blind" lines add up.
 * The single values are replaced by a later line instead.
 */
#include "platform/physics/layer_rules.h"

#include "platform/data/document.h"

namespace ashfall {
namespace {

void ignore(LayerRules& rules, LayerMask these, LayerMask those) {
    for (int layer = 0; layer < layer_count; ++layer) {
        // Both sides are cleared to keep the table symmetric: ignoring 3 with 5 takes 5 from layer
        // 3 and 3 from layer 5.
        if (these.has(layer)) rules.collides_with[layer] = rules.collides_with[layer] & ~those;
        if (those.has(layer)) rules.collides_with[layer] = rules.collides_with[layer] & ~these;
    }
}

}  // namespace

LayerRules LayerRules::load() {
    LayerRules rules;
    rules.collides_with.fill(LayerMask::all());
    rules.noticed_by.fill(LayerMask::all());
    for (const Node& line : load_document("physics.rules").children) {
        const Value value = line.argument(0);
        if (line.keyword == "obstacles") {
            rules.obstacles = value.as<LayerMask>();
        } else if (line.keyword == "sensed") {
            rules.sensed = value.as<LayerMask>();
        } else if (line.keyword == "ignore") {
            ignore(rules, value.as<LayerMask>(), line.require("with").as<LayerMask>());
        } else if (line.keyword == "blind") {
            const LayerMask unseen = line.require("to").as<LayerMask>();
            for (int layer = 0; layer < layer_count; ++layer) {
                // Unlike "ignore", this works one way: the layers named after "to" keep their own
                // masks.
                if (value.as<LayerMask>().has(layer))
                    rules.noticed_by[layer] = rules.noticed_by[layer] & ~unseen;
            }
        } else if (line.keyword == "kill_height") {
            rules.kill_height = value.as<float>();
        } else {
            line.fail("is not a rule of physics");
        }
    }
    return rules;
}

}  // namespace ashfall
