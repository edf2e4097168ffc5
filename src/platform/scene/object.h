#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/message.h"
#include "platform/scene/ref.h"

namespace ashfall {

class Component;
struct ComponentType;

template <class T>
const ComponentType& component_type();

/// Hears of changes to an object, for work that is too dear to repeat for objects that stand still.
class PlaceWatcher {
public:
    virtual ~PlaceWatcher() = default;

    /// The first time that the pose in the world changes after it was read and a watcher asked again
    /// with `Object::watch_again`. It must not read the pose.
    virtual void on_moved() = 0;
    virtual void on_layer_changed() = 0;
};

/// A named place in a scene, with components that give it behaviour and children that move with it.
/// Make one with `create_object` or `instantiate` (platform/scene/scene.h).
class Object final : public Entity {
public:
    explicit Object(std::string name);
    ~Object() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    /// The names from its root down, joined by "/".
    std::string path() const;

    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }

    int layer() const { return layer_; }
    void set_layer(int layer);
    void set_layer_with_children(int layer);

    /// Its own switch, whatever those of its ancestors say.
    bool is_active_self() const { return active_self_; }
    /// Switched on, as are all its ancestors.
    bool is_active() const { return active_; }
    void set_active(bool active);

    /// At the end of the frame, with its children.
    void destroy();
    /// Lets a root object outlive its scene.
    void keep_across_scenes() { kept_ = true; }

    // The hierarchy.

    Ref<Object> parent() const { return parent_; }
    Object& root();
    /// Keeps the pose in the world. No parent makes it a root.
    void set_parent(const Ref<Object>& parent);
    /// Keeps the local pose instead, so the object jumps to its new parent.
    void attach_to(Object& parent);
    /// Whether it is `other` or lies below it.
    bool is_within(const Object& other) const;

    int child_count() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Object& child(int index) const { return *children_.at(index); }
    std::vector<Ref<Object>> children() const;
    /// Follows a path of names downwards, through hidden objects too.
    Ref<Object> find(std::string_view path) const;
    /// The first object of this name at any depth below it, hidden or not.
    Ref<Object> find_descendant(std::string_view name) const;

    /// Calls `visitor` on it and everything below it, parents first, hidden or not.
    template <class Visitor>
    void visit(Visitor&& visitor) {
        visitor(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visit(visitor);
    }

    // The pose, relative to the parent.

    Vec3 local_position() const { return local_position_; }
    Quat local_rotation() const { return local_rotation_; }
    Vec3 local_euler() const { return to_euler(local_rotation_); }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_position(Vec3 position);
    void set_local_rotation(Quat rotation);
    void set_local_euler(Vec3 angles) { set_local_rotation(from_euler(angles)); }
    void set_local_scale(Vec3 scale);

    // The pose in the world.

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const { return world().rotation; }
    Vec3 euler() const { return to_euler(rotation()); }
    Vec3 world_scale() const { return world().scale; }
    const Mat4& matrix() const { return world().matrix; }
    void set_position(Vec3 position);
    void set_rotation(Quat rotation);
    void set_euler(Vec3 angles) { set_rotation(from_euler(angles)); }

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 to_world(Vec3 local_point) const { return transform_point(matrix(), local_point); }
    Vec3 to_local(Vec3 world_point) const;

    void move_by(Vec3 world_offset) { set_position(position() + world_offset); }
    /// Turns about its own axes.
    void turn_by(Vec3 angles) { set_local_rotation(local_rotation_ * from_euler(angles)); }
    /// Does nothing for a point at its own position.
    void look_at(Vec3 point, Vec3 up = axis::up);

    /// Differs from an earlier reading whenever the pose in the world may have changed since.
    std::uint32_t pose_version() const { return world().version; }

    void watch(PlaceWatcher& watcher) {
        watchers_.push_back(&watcher);
        watchers_told_ = false;
    }
    void unwatch(PlaceWatcher& watcher) { std::erase(watchers_, &watcher); }
    /// Until one of them asks again, its watchers are not told of moves: a bone that nothing looks at
    /// would otherwise tell its collider on every frame that it is still stale.
    void watch_again() const { watchers_told_ = false; }

    // Components.

    /// On an active object the component is created at once, and started before its first update.
    template <class T>
    T& add() {
        return static_cast<T&>(add(component_type<T>()));
    }
    Component& add(const ComponentType& type);

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    template <class T>
    Ref<T> component() const {
        for (const auto& candidate : components_) {
            if (auto* match = dynamic_cast<T*>(candidate.get())) return match;
        }
        return {};
    }

    /// On it or below it. Hidden children are passed over unless asked for.
    template <class T>
    std::vector<Ref<T>> components_in_children(bool hidden_too = false) const {
        std::vector<Ref<T>> found;
        for (const auto& candidate : components_) {
            if (auto* match = dynamic_cast<T*>(candidate.get())) found.emplace_back(match);
        }
        for (const auto& child : children_) {
            if (!hidden_too && !child->active_self_) continue;
            const auto below = child->template components_in_children<T>(hidden_too);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    template <class T>
    Ref<T> component_in_children(bool hidden_too = false) const {
        if (auto own = component<T>()) return own;
        for (const auto& child : children_) {
            if (!hidden_too && !child->active_self_) continue;
            if (auto found = child->template component_in_children<T>(hidden_too)) return found;
        }
        return {};
    }

    /// On it or above it.
    template <class T>
    Ref<T> component_in_parents() const {
        auto own = component<T>();
        return own || !parent_ ? own : parent_->component_in_parents<T>();
    }

    /// Hands a message to each of its components that answers to the name, and tells whether one did.
    bool send(std::string_view message, const MessageArgument& argument = {});
    bool answers_to(std::string_view message) const;

    /// An empty child. Scripts use `create_object`; this also works while a scene is being built.
    Object& add_child(std::string name);

private:
    friend class World;

    struct WorldPose {
        std::uint32_t version = 0;
        Quat rotation;
        Vec3 scale{1};
        Mat4 matrix;
    };

    const WorldPose& world() const {
        if (pose_is_stale_) refresh_world_pose();
        return world_;
    }
    void refresh_world_pose() const;
    void mark_moved();
    void move_under(Object* parent);
    void refresh_activity();
    void mark_activity();
    void notify_activity();

    // What animation touches for each bone on every frame comes first, after the count that a handle
    // checks, so that a bone costs few cache lines: a crowd has many more bones than the caches hold.
    Vec3 local_position_;
    Quat local_rotation_;
    Vec3 local_scale_{1};
    mutable bool pose_is_stale_ = true;
    mutable bool watchers_told_ = false;
    std::vector<PlaceWatcher*> watchers_;
    std::vector<std::shared_ptr<Object>> children_;
    Object* parent_ = nullptr;
    mutable WorldPose world_;

    std::vector<std::shared_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool active_self_ = true;
    bool active_ = false;
    bool in_world_ = false;  // False while it is being built; nothing is created until then.
    bool kept_ = false;
};

}  // namespace ashfall
