/*
 * Finds the trigger pairs that have begun to overlap since the last look. For each group of
 * triggers it collects candidate pairs from the index, sorts them into one list per trigger, and
 * tests each list against the ids that the trigger was touching before. The change counter kept
 * from the last look lets pairs that have not changed keep their old answer. The vectors in the
 * class are scratch space, reused from group to group.
 */
#include "platform/physics/trigger_watch.h"

#include <algorithm>
#include <numeric>

#include "platform/physics/shape_tests.h"

namespace ashfall {

std::vector<TriggerEntry> TriggerWatch::find_entries(ColliderIndex& colliders, const LayerRules& rules) {
    std::vector<TriggerEntry> entries;
    const auto trigger_groups = colliders.groups({.triggers = LayerMask::all()});
    if (trigger_groups.empty()) return entries;
    const auto sensed_groups = colliders.groups({rules.sensed, LayerMask::all()});
    if (colliders.changes() == examined_at_) return entries;

    for (ColliderGroup* triggers : trigger_groups) {
        // A crowd on one spot, blind to its own layer, costs no pairs at all.
        const int layer = triggers->members.front()->layer;
        const LayerMask noticed = rules.noticed_by[layer];
        pairs_.clear();
        for (const ColliderGroup* group : sensed_groups) {
            const ColliderProxy& member = *group->members.front();
            if (!noticed.has(member.layer)) continue;
            // Two triggers meet only if each one's layer notices the other's; for a solid member
            // the trigger's layer decides alone.
            if (member.collider.is_trigger() && !rules.noticed_by[member.layer].has(layer)) continue;
            colliders.pair_up(*triggers, *group, pairs_);
        }
        // What lies near each trigger, gathered trigger by trigger in the order of the members: counted,
        // and then placed, which moves each trigger's start on to where the next one's begins.
        const std::vector<ColliderProxy*>& members = triggers->members;
        for (std::uint32_t place = 0; place < members.size(); ++place) members[place]->place = place;
        starts_.assign(members.size() + 1, 0);
        // Counts go one slot to the right, so that the sum turns them into starts: for counts 2,
        // 0, 3 the slots hold 0, 2, 0, 3 and then 0, 2, 2, 5.
        for (const auto& pair : pairs_) ++starts_[pair.first->place + 1];
        std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
        neighbours_.resize(pairs_.size());
        for (const auto& [trigger, other] : pairs_) neighbours_[starts_[trigger->place]++] = other;
        for (std::uint32_t place = 0; place < members.size(); ++place) {
            // In that example starts_ now reads 2, 2, 5, 5, so the last trigger's list runs from 2
            // to 5.
            const auto begin =
                neighbours_.begin() + static_cast<std::ptrdiff_t>(place ? starts_[place - 1] : 0);
            nearby_.assign(begin, neighbours_.begin() + static_cast<std::ptrdiff_t>(starts_[place]));
            examine(*members[place], entries);
        }
    }
    // Set after the last group, because examine still compares against the old value.
    examined_at_ = colliders.changes();
    return entries;
}

void TriggerWatch::examine(ColliderProxy& trigger, std::vector<TriggerEntry>& entries) {
    // Of two triggers, the older keeps watch for both.
    std::erase_if(nearby_, [&](const ColliderProxy* other) {
        // Equal ids count as well, so a trigger is not tested against itself.
        return (other->collider.is_trigger() && other->id <= trigger.id) ||
               !Intersect(other->box, trigger.box) || &other->collider.object() == &trigger.collider.object();
    });
    // This order carries over into touching, which the next look searches by halves.
    std::ranges::sort(nearby_, {}, &ColliderProxy::id);

    // The old ids move to touched_, and the trigger takes over a used buffer to fill.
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
