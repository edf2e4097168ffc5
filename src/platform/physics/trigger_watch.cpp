#include "platform/physics/trigger_watch.h"

#include <algorithm>

#include "platform/physics/shape_tests.h"

namespace ashfall {

std::vector<TriggerEntry> TriggerWatch::find_entries(ColliderIndex& colliders, LayerMask sensed) {
    std::vector<TriggerEntry> entries;
    const auto trigger_groups = colliders.groups({.triggers = LayerMask::all()});
    if (trigger_groups.empty()) return entries;
    const auto sensed_groups = colliders.groups({sensed, LayerMask::all()});
    if (colliders.changes() == examined_at_) return entries;

    for (ColliderGroup* triggers : trigger_groups) {
        pairs_.clear();
        for (const ColliderGroup* group : sensed_groups) colliders.pair_up(*triggers, *group, pairs_);
        std::ranges::sort(pairs_, {},
                          [](const auto& pair) { return std::pair(pair.first->id, pair.second->id); });
        auto next = pairs_.begin();
        for (ColliderProxy* trigger : triggers->members) {
            nearby_.clear();
            for (; next != pairs_.end() && next->first == trigger; ++next) nearby_.push_back(next->second);
            examine(*trigger, entries);
        }
    }
    examined_at_ = colliders.changes();
    return entries;
}

void TriggerWatch::examine(ColliderProxy& trigger, std::vector<TriggerEntry>& entries) {
    // Of two triggers, the older keeps watch for both.
    std::erase_if(nearby_, [&](const ColliderProxy* other) {
        return (other->collider.is_trigger() && other->id <= trigger.id) ||
               !Intersect(other->box, trigger.box) || &other->collider.object() == &trigger.collider.object();
    });
    std::ranges::sort(nearby_, {}, &ColliderProxy::id);

    touched_.swap(trigger.touching);
    trigger.touching.clear();
    for (const ColliderProxy* other : nearby_) {
        const bool was_inside = std::ranges::binary_search(touched_, other->id);
        const bool unchanged = std::max(trigger.changed_at, other->changed_at) <= examined_at_;
        const bool is_inside =
            unchanged ? was_inside : shapes_overlap(*trigger.shape, trigger.pose, *other->shape, other->pose);
        if (is_inside) trigger.touching.push_back(other->id);
        if (is_inside && !was_inside) entries.push_back({trigger.collider, other->collider});
    }
}

}  // namespace ashfall
