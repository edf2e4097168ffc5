/*
 * Looks gradients up by number in a table that is parsed on the first request and then kept for
 * the whole process.
 */
#include "platform/ui/gradient.h"

#include <map>
#include <optional>

#include "platform/base/process_state.h"
#include "platform/data/document.h"

namespace ashfall {
namespace {

std::map<int, Gradient> read_gradients() {
    std::map<int, Gradient> gradients;
    for (const Node& line : load_document("fonts/gradients.table").children) {
        line.allow_only({"top", "bottom"});
        // A number that is listed twice keeps its later line.
        gradients[line.argument(0).as<int>()] = {line.require("bottom").as<Color>(),
                                                 line.require("top").as<Color>()};
    }
    return gradients;
}

/// Read from the assets when first asked for.
struct NumberedGradients {
    std::optional<std::map<int, Gradient>> all;
};

}  // namespace

Gradient Gradient::numbered(int number) {
    std::optional<std::map<int, Gradient>>& gradients = process_wide<NumberedGradients>().all;
    // The optional tells a table not yet read from one without lines, so an empty table is not
    // parsed again on each call.
    if (!gradients) gradients = read_gradients();
    const auto found = gradients->find(number);
    return found == gradients->end() ? Gradient() : found->second;
}

}  // namespace ashfall
