#pragma once

#include <map>
#include <string>

#include "platform/scene/component.h"

namespace ashfall {

/// Keeps the menu's weapon models from one visit to the next, so that each is built only once.
class AllocateObjects : public Component {
public:
    void addobject(Object& model, const std::string& name);
    /// None if it was never added, or has been destroyed since.
    Ref<Object> find(const std::string& name) const;
    /// Takes a model back from whoever held it.
    void put_away(Object& model);

private:
    void on_start() override { object().keep_across_scenes(); }
    void on_scene_loaded() override;
    void on_destroy() override;

    std::map<std::string, Ref<Object>> allocate_weapons;  ///< By template path.
};

}  // namespace ashfall
