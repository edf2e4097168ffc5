/*
 * Holds objects together as a tree in which a parent owns its children and a child only points
 * back at its parent. Both set_parent and attach_to go through move_under and then refresh
 * activity, which marks the whole branch before it tells the components. Component callbacks may
 * change the tree while it is being walked, so the walks that call them go by index or over copied
 * handles.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/world.h"

namespace ashfall {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Object::set_layer(int layer) {
    if (std::exchange(layer_, layer) == layer) return;
    for (PlaceWatcher* watcher : watchers_) watcher->on_layer_changed();
}

void Object::set_layer_with_children(int layer) {
    visit([layer](Object& object) { object.set_layer(layer); });
}

void Object::set_active(bool active) {
    if (std::exchange(active_self_, active) != active) refresh_activity();
}

// Even with no change: a branch that is moved while its old parent is being created has not heard yet.
void Object::refresh_activity() {
    mark_activity();
    notify_activity();
}

// The whole branch is marked before anyone hears of it, so that a callback finds its neighbours active.
void Object::mark_activity() {
    // A root has no parent to ask, so in_world_ answers instead and keeps a tree under
    // construction inactive whatever its switches say. Parents are marked first because each child
    // reads its parent's result.
    active_ = active_self_ && (parent_ ? parent_->active_ : in_world_) && !is_destroyed();
    for (const auto& child : children_) child->mark_activity();
}

void Object::notify_activity() {
    // By index, as a callback may add a component and so move the vector's storage; children()
    // hands out a copy for the same reason.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->follow_activity();
    for (const Ref<Object>& child : children()) child->notify_activity();
}

void Object::destroy() {
    if (!is_destroyed()) engine().world().destroy_later(*this);
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

void Object::set_parent(const Ref<Object>& parent) {
    // Copied before the move, because the cached pose follows the new parent afterwards.
    const WorldPose before = world();
    move_under(parent.get());
    set_position(Vec3(before.matrix[3]));
    set_rotation(before.rotation);
    const Vec3 inherited = parent_ ? parent_->world_scale() : Vec3(1);
    // An object of world scale 2 below a parent of world scale 4 gets the local scale 0.5. If the
    // parent is flattened to zero on some axis, no local scale can restore the old one, so it
    // stays as it was.
    if (inherited.x * inherited.y * inherited.z != 0) set_local_scale(before.scale / inherited);
    refresh_activity();
}

void Object::attach_to(Object& parent) {
    move_under(&parent);
    refresh_activity();
}

void Object::move_under(Object* parent) {
    if (parent == parent_ || is_destroyed()) return;
    // Checked before anything changes, so a refused move leaves the tree as it was.
    if (parent && parent->is_within(*this)) throw std::logic_error(name_ + " cannot lie below itself");

    // The list it is erased from may hold the last owning pointer; this one keeps the object alive
    // until the new list has it.
    const auto self = std::static_pointer_cast<Object>(shared_from_this());
    auto& roots = engine().world().roots_;
    std::erase(parent_ ? parent_->children_ : roots, self);
    (parent ? parent->children_ : roots).push_back(self);
    parent_ = parent;
    in_world_ = true;
    mark_moved();
}

bool Object::is_within(const Object& other) const {
    return this == &other || (parent_ && parent_->is_within(other));
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> handles;
    handles.reserve(children_.size());
    for (const auto& child : children_) handles.emplace_back(*child);
    return handles;
}

Ref<Object> Object::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children_) {
        // For "a/b" this compares "a" and leaves "b" to the child. If that child has no "b", the
        // next child named "a" is tried.
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        if (auto found = child->find(path.substr(slash + 1))) return found;
    }
    return {};
}

// All direct children are tried before any deeper one, but after that the first branch with a
// match wins, even if a later branch has one nearer the top.
Ref<Object> Object::find_descendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return *child;
    }
    for (const auto& child : children_) {
        if (auto found = child->find_descendant(name)) return found;
    }
    return {};
}

Object& Object::add_child(std::string name) {
    Object& child = *children_.emplace_back(std::make_shared<Object>(std::move(name)));
    child.parent_ = this;
    // Layer and activity are taken over here directly, without telling anyone: a new child has
    // neither watchers nor components yet.
    child.layer_ = layer_;
    child.active_ = active_;
    return child;
}

Component& Object::add(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    // Both are set before follow_activity, whose callbacks may already ask for the object or the
    // type.
    component.object_ = this;
    component.type_ = &type;
    component.follow_activity();
    return component;
}

bool Object::send(std::string_view message, const MessageArgument& argument) {
    bool received = false;
    for (std::size_t i = 0; i < components_.size(); ++i)
        received |= components_[i]->receive(message, argument);
    return received;
}

bool Object::answers_to(std::string_view message) const {
    return std::any_of(components_.begin(), components_.end(),
                       [&](const auto& component) { return component->type().schema.find_message(message); });
}

}  // namespace ashfall
