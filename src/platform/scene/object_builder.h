#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/document.h"
#include "platform/scene/component.h"

namespace ashfall {

std::string scene_file(std::string_view name);
std::string template_file(std::string_view path);

/// Turns scene and template files into objects. What it returns is fully linked but not yet alive:
/// no component has been created. A mistake in the data throws a DataError.
class ObjectBuilder final : private Linker {
public:
    static std::vector<std::shared_ptr<Object>> build_scene(std::string_view name);
    static std::shared_ptr<Object> build_template(std::string_view path);
    static std::shared_ptr<Object> copy(const Object& original);

private:
    /// A reference field, set aside until every object exists.
    struct Link {
        Component* component;
        const Schema::Field* field;
        Value value;
    };

    Object& add_root(std::string name);
    void build(const Node& line, Object* parent);
    void fill(Object& object, const Node& line, bool is_override);
    void fill_from_template(Object& object, std::string_view path, const Node& line);
    void read_component(Component& component, const Node& line, std::size_t first_flag);
    void read_field(Component& component, const Value& value);
    void link();

    void copy_structure(const Object& original, Object& twin);
    void copy_fields(const Object& original);

    Object& locate(const Value& path, Object& from) const override;
    Entity* counterpart(Entity* original) const override;

    std::vector<std::shared_ptr<Object>> roots_;
    std::vector<Link> links_;
    std::unordered_map<const Entity*, Entity*> twins_;
    int template_depth_ = 0;
};

}  // namespace ashfall
