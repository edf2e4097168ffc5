/*
 * Looks models up by template path and parks the ones not in use, inactive, under its own object,
 * which outlives scene changes.
 */
#include "frontend/menu/model_pool.h"

namespace ashfall {

void AllocateObjects::addobject(Object& model, const std::string& name) {
    allocate_weapons[name] = model;
    put_away(model);
}

Ref<Object> AllocateObjects::find(const std::string& name) const {
    const auto entry = allocate_weapons.find(name);
    // A destroyed model leaves its entry in the map with an empty ref, so finding the entry is not
    // enough.
    return entry != allocate_weapons.end() && entry->second ? entry->second : nullptr;
}

void AllocateObjects::put_away(Object& model) {
    model.set_active(false);
    model.attach_to(object());
}

void AllocateObjects::on_scene_loaded() {
    for (const auto& [name, model] : allocate_weapons) {
        if (model) model->set_active(false);
    }
}

void AllocateObjects::on_destroy() {
    for (const auto& [name, model] : allocate_weapons) {
        if (model) model->destroy();
    }
}

}  // namespace ashfall
