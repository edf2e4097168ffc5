/*
 * Offers free functions for making, finding and loading things in the running world. New objects
 * are built outside the world, given their pose there, and then handed to World::adopt by
 * bring_to_life, which makes them active parts of it. Searches walk the world's current roots,
 * while the load functions just queue a request with the scene loader.
 */
#include "platform/scene/scene.h"

#include "platform/base/log.h"
#include "platform/data/assets.h"
#include "platform/scene/engine.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"

namespace ashfall {
namespace {

// A null object passes through and comes back as an empty handle, which is how a missing template
// reaches the caller. An empty or destroyed parent yields null from get(), so the object becomes a
// root.
Ref<Object> bring_to_life(const std::shared_ptr<Object>& object, const Ref<Object>& parent) {
    if (object) engine().world().adopt({object}, parent.get());
    return object.get();
}

std::shared_ptr<Object> build_if_present(std::string_view path) {
    if (template_exists(path)) return ObjectBuilder::build_template(path);
    log_error("there is no template \"{}\"", path);
    return nullptr;
}

// Depth first, skipping everything below an inactive object. A matching name whose remaining path
// is not found does not end the search: for "a/b", an "a" without a "b" is passed over and its
// children are tried as new starting points.
Ref<Object> search(Object& object, std::string_view name, std::string_view rest) {
    if (!object.is_active()) return {};
    if (object.name() == name) {
        if (rest.empty()) return object;
        if (auto found = object.find(rest)) return found;
    }
    for (int i = 0; i < object.child_count(); ++i) {
        if (auto found = search(object.child(i), name, rest)) return found;
    }
    return {};
}

}  // namespace

Ref<Object> create_object(std::string name, const Ref<Object>& parent) {
    if (parent) return parent->add_child(std::move(name));
    return bring_to_life(std::make_shared<Object>(std::move(name)), {});
}

void read_value(const Value& value, Template& named) {
    // An empty text is accepted and leaves the field unset; any other name must exist, so a
    // misspelt one fails while the data is read, not at the first instantiate.
    if (!value.text().empty() && !template_exists(value.text())) value.fail("is not a template");
    named.path = value.text();
}

bool template_exists(std::string_view path) {
    return asset_exists(template_file(path));
}

Ref<Object> instantiate(std::string_view path, const Ref<Object>& parent) {
    return bring_to_life(build_if_present(path), parent);
}

Ref<Object> instantiate(std::string_view path, Vec3 position, Quat rotation) {
    const auto object = build_if_present(path);
    if (!object) return {};
    // The pose is set before the object comes to life, so its components find it in place when
    // they wake. Without a parent, local and world pose are the same.
    object->set_local_position(position);
    object->set_local_rotation(rotation);
    return bring_to_life(object, {});
}

Ref<Object> duplicate(const Object& original, const Ref<Object>& parent) {
    const auto copy = ObjectBuilder::copy(original);
    // A copy without a parent becomes a root, where the original's local pose would mean something
    // else, so it takes the world pose. An original at (1, 0, 0) below an unrotated, unscaled
    // parent at (5, 0, 0) gives a copy at (6, 0, 0).
    if (!parent) {
        copy->set_local_position(original.position());
        copy->set_local_rotation(original.rotation());
        copy->set_local_scale(original.world_scale());
    }
    return bring_to_life(copy, parent);
}

std::vector<Ref<Object>> root_objects() {
    std::vector<Ref<Object>> active;
    for (const auto& root : engine().world().roots()) {
        if (root->is_active()) active.emplace_back(*root);
    }
    return active;
}

Ref<Object> find_object(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    // "/menu/title" searches for "menu" at any depth and then for "title" from there. Without a
    // slash, substr(0, npos) takes the whole path as the name.
    const auto slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const auto& root : engine().world().roots()) {
        if (auto found = search(*root, path.substr(0, slash), rest)) return found;
    }
    return {};
}

const std::string& scene_name() {
    return engine().scenes().current();
}

bool scene_exists(std::string_view name) {
    return asset_exists(scene_file(name));
}

void load_scene(std::string_view name) {
    engine().scenes().request(name, SceneLoader::Mode::replace);
}

void load_scene_additive(std::string_view name) {
    engine().scenes().request(name, SceneLoader::Mode::add);
}

std::shared_ptr<SceneLoad> load_scene_async(std::string_view name) {
    return engine().scenes().request(name, SceneLoader::Mode::replace_gradually);
}

}  // namespace ashfall
