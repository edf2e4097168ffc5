/*
 * Holds the objects in play and takes their components from waking through updates to destruction.
 * Components queue to start, and start puts them on the three update lists that the update passes
 * run through. Destruction is queued too: destroy_doomed carries it out but keeps the remains in
 * memory until unload, because handles and the lists' raw pointers may still lead to them.
 */
#include "platform/scene/world.h"

#include <algorithm>

namespace ashfall {

void World::adopt(const std::vector<std::shared_ptr<Object>>& objects, Object* parent) {
    for (const auto& object : objects) {
        (parent ? parent->children_ : roots_).push_back(object);
        object->parent_ = parent;
        object->in_world_ = true;
        object->mark_moved();
        object->mark_activity();
    }
    // Notified only after every object is linked, so a component that wakes in the first object
    // can already reach the last.
    for (const auto& object : objects) object->notify_activity();
}

void World::start_later(Component& component) {
    waiting_to_start_.emplace_back(component);
}

void World::destroy_later(Object& object) {
    doomed_objects_.emplace_back(object);
}

void World::remove_later(Component& component) {
    doomed_components_.emplace_back(component);
}

void World::start_waiting() {
    while (!waiting_to_start_.empty()) {
        // The queue is swapped out before it is worked through, so what on_start queues forms the
        // next batch and does not disturb this one. The loop ends when a batch adds nothing.
        auto batch = std::exchange(waiting_to_start_, {});
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        // Stable, so the queue's order holds within both groups: a, B, c, D with B and D starting
        // first becomes B, D, a, c.
        std::stable_partition(batch.begin(), batch.end(), [](const Ref<Component>& component) {
            return component->type().schema.starts_first();
        });
        for (const Ref<Component>& component : batch) start(*component);
    }
}

void World::start(Component& component) {
    // Cleared even when the object is inactive, since the component has left the queue and must be
    // able to enter it again.
    component.waiting_to_start_ = false;
    if (!component.object().is_active()) return;  // It queues again when it is shown.
    component.started_ = true;
    fixed_updated_.push_back(&component);
    updated_.push_back(&component);
    late_updated_.push_back(&component);
    component.call(&Component::on_start);
}

void World::fixed_update() {
    run(fixed_updated_, &Component::wants_fixed_update_, &Component::on_fixed_update);
}

void World::update() {
    run(updated_, &Component::wants_update_, &Component::on_update);
}

void World::late_update() {
    run(late_updated_, &Component::wants_late_update_, &Component::on_late_update);
}

void World::run(std::vector<Component*>& list, bool Component::*wanted, void (Component::*callback)()) {
    // Entries are dropped before the loop, not during it, so callbacks never see the list shift.
    // Components made by a callback go to the waiting queue instead.
    std::erase_if(list, [wanted](const Component* component) {
        return !(component->*wanted) || component->is_destroyed();
    });
    for (Component* component : list) {
        // Checked at the moment of the call, because an earlier callback in this pass may have
        // switched the component off.
        if (component->live_) component->call(callback);
    }
}

void World::destroy_doomed() {
    // Finishing one thing may doom others, so both queues are emptied again until nothing is left.
    while (!doomed_objects_.empty() || !doomed_components_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomed_components_, {})) {
            if (!component) continue;
            component->finish();
            // The remains take ownership before the object gives it up; otherwise the component
            // could be freed here while an update list still points to it.
            remains_.push_back(component->shared_from_this());
            std::erase(component->object().components_, remains_.back());
        }
        for (const Ref<Object>& object : std::exchange(doomed_objects_, {})) {
            // An object queued twice, or queued along with its parent, tests false the second time
            // because destroy_now has marked it.
            if (object) destroy_now(*object);
        }
    }
}

void World::destroy_now(Object& object) {
    // Order matters: the object is hidden, its components finish, it is detached, and only then is
    // it marked. Handles to it therefore still test true while its components finish.
    object.set_active(false);
    object.visit([](Object& part) {
        // Goes by index and rereads the size, since finish may change the list and would
        // invalidate an iterator.
        for (std::size_t i = 0; i < part.components_.size(); ++i) part.components_[i]->finish();
    });
    object.set_parent({});
    object.visit([](Object& part) { part.mark_destroyed(); });
    remains_.push_back(object.shared_from_this());
    std::erase(roots_, remains_.back());
}

void World::unload(bool kept_objects_too) {
    const auto leaves = [&](const auto& root) { return kept_objects_too || !root->kept_; };
    // A dying component may make further objects.
    while (std::any_of(roots_.begin(), roots_.end(), leaves)) {
        for (const auto& root : roots_) {
            // This only queues the root, so roots_ does not change while it is being walked.
            if (leaves(root)) destroy_later(*root);
        }
        destroy_doomed();
    }
    // The lists must lose their pointers to destroyed components before remains_ is cleared, which
    // may free them.
    for (auto* list : {&fixed_updated_, &updated_, &late_updated_}) {
        std::erase_if(*list, [](const Component* component) { return component->is_destroyed(); });
    }
    remains_.clear();
}

// Returns a snapshot of handles, so one whose component is destroyed while the caller walks the
// list tests false.
std::vector<Ref<Component>> World::active_components() const {
    std::vector<Ref<Component>> found;
    for (const auto& root : roots_) {
        if (!root->is_active()) continue;
        const auto below = root->components_in_children<Component>();
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace ashfall
