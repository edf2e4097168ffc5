#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/value.h"
#include "platform/scene/object.h"

namespace ashfall {

// Making objects.

Ref<Object> create_object(std::string name, const Ref<Object>& parent = {});

/// A field that names an object template: "Prefabs/bulletline" is templates/Prefabs/bulletline.template.
struct Template {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    operator std::string_view() const { return path; }
};
void read_value(const Value& value, Template& named);

bool template_exists(std::string_view path);

/// Builds a template and creates its components. A missing template is logged and gives no object.
/// Below a parent, the template's pose is the local one.
Ref<Object> instantiate(std::string_view path, const Ref<Object>& parent = {});
Ref<Object> instantiate(std::string_view path, Vec3 position, Quat rotation);

/// Copies an object as it is now, with its children and its components' described fields.
Ref<Object> duplicate(const Object& original, const Ref<Object>& parent = {});

// Searching. Only active objects are found.

std::vector<Ref<Object>> root_objects();

/// The first object of this name. With a path, its first name is searched for, and the rest may be hidden.
Ref<Object> find_object(std::string_view path);

template <class T>
Ref<T> find_component() {
    for (const Ref<Object>& root : root_objects()) {
        if (auto found = root->component_in_children<T>()) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> find_components() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : root_objects()) {
        const auto below = root->components_in_children<T>();
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Scenes: "main" is scenes/main.scene. Loads take effect at the end of a frame. One that fails is
// logged and leaves the present scene as it is.

/// A load that is spread over a few frames.
struct SceneLoad {
    float progress = 0;  ///< From 0 to 1.
    bool is_done = false;
    bool may_activate = true;  ///< While false, the load waits just short of its end.
};

/// The last scene that was loaded in place of another.
const std::string& scene_name();
bool scene_exists(std::string_view name);

void load_scene(std::string_view name);
void load_scene_additive(std::string_view name);
std::shared_ptr<SceneLoad> load_scene_async(std::string_view name);

}  // namespace ashfall
