/*
 * Flattens a nested answer depth first, so a record from a list lands in `myArrayList` after the
 * records nested inside it; the root itself is not added.
 */
#include "services/social/result_flattener.h"

#include "platform/base/log.h"

namespace ashfall {

void ResultFlattener::logObject(const Json& result) {
    myArrayList.clear();
    if (result.is_object())
        walk(result);
    else
        log_debug("result is not a hashtable");
}

void ResultFlattener::walk(const Json& record) {
    for (const auto& [name, value] : record.members()) {
        if (value.is_object()) walk(value);
        if (!value.is_array()) continue;
        for (const Json& item : value.items()) {
            // A list placed directly inside a list is skipped whole.
            if (!item.is_object()) continue;
            walk(item);
            myArrayList.push_back(item);
        }
    }
}

}  // namespace ashfall
