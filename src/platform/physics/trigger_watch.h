#pragma once

#include "platform/physics/collider_index.h"
#include "platform/physics/layer_rules.h"

namespace ashfall {

struct TriggerEntry {
    Ref<Collider> trigger;
    Ref<Collider> other;
};

/// Notices what has come into each trigger.
class TriggerWatch {
public:
    /// The pairs that overlap now and did not at the last call, each once.
    std::vector<TriggerEntry> find_entries(ColliderIndex& colliders, const LayerRules& rules);

private:
    void examine(ColliderProxy& trigger, std::vector<TriggerEntry>& entries);

    std::uint64_t examined_at_ = 0;
    std::vector<std::pair<ColliderProxy*, ColliderProxy*>> pairs_;
    std::vector<std::size_t> starts_;
    std::vector<ColliderProxy*> neighbours_;
    std::vector<ColliderProxy*> nearby_;
    std::vector<std::uint64_t> touched_;
};

}  // namespace ashfall
