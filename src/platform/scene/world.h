#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

/// Owns every object, and takes components through their lives. The game reaches it through the
/// functions of platform/scene/scene.h.
class World {
public:
    const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }

    /// Brings finished objects to life, all of them active before the first is created.
    void adopt(const std::vector<std::shared_ptr<Object>>& objects, Object* parent = nullptr);

    void start_later(Component& component);
    void destroy_later(Object& object);
    void remove_later(Component& component);

    void start_waiting();
    void fixed_update();
    void update();
    void late_update();
    void destroy_doomed();

    /// Destroys the scene's objects and frees the remains of all that was destroyed.
    void unload(bool kept_objects_too);

    /// The created components of active objects.
    std::vector<Ref<Component>> active_components() const;

private:
    friend class Object;

    static void run(std::vector<Component*>& list, bool Component::*wanted, void (Component::*callback)());
    void start(Component& component);
    void destroy_now(Object& object);

    std::vector<std::shared_ptr<Object>> roots_;
    std::vector<std::shared_ptr<Entity>> remains_;
    std::vector<Ref<Component>> waiting_to_start_;
    std::vector<Ref<Object>> doomed_objects_;
    std::vector<Ref<Component>> doomed_components_;
    std::vector<Component*> fixed_updated_;
    std::vector<Component*> updated_;
    std::vector<Component*> late_updated_;
};

}  // namespace ashfall
