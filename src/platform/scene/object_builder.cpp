/*
 * Builds object trees from parsed scene and template documents, and copies trees that exist
 * already. Building takes two passes: the first creates objects and components and reads plain
 * fields at once, while references wait in links_ until link() can look them up in the finished
 * tree. Copying has two passes as well: copy_structure makes every twin and notes it in twins_,
 * then copy_fields fills the twins in and can redirect references among them. The trees are handed
 * back as roots that are not yet in the world, so their objects are still inactive.
 */
#include "platform/scene/object_builder.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/scene/scene.h"

namespace ashfall {
namespace {

// Templates nested deeper than this are taken to contain themselves, which would otherwise recurse
// without end.
constexpr int deepest_template = 16;

// Components keep pointers to the nodes they read lines from, so a loaded document must stay in
// place as long as they do.
const Node& template_root(std::string_view path) {
    const Node& document = load_document(template_file(path));
    if (document.children.size() != 1) document.fail("a template has exactly one root object");
    return document.children.front();
}

// The old layer is captured before the visit, since the object itself is visited first and changes
// at once. With parts on layers 0, 0 and 3 below a root on 0, setting 5 gives 5, 5 and 3.
void read_layer(Object& object, const Value& value) {
    const int layer = value.as<int>();
    if (layer < 0 || layer >= layer_count) value.fail("is not a layer");
    // Children inherit it, unless they were given a layer of their own.
    object.visit([layer, old = object.layer()](Object& part) {
        if (part.layer() == old) part.set_layer(layer);
    });
}

// Only what the line mentions is touched, so the same code serves new objects and overrides of a
// template's objects.
void read_object_line(Object& object, const Node& line) {
    line.allow_only({"name", "at", "turn", "scale", "layer", "tag"});
    if (const auto name = line.find("name")) object.set_name(name->as<std::string>());
    if (const auto position = line.find("at")) object.set_local_position(position->as<Vec3>());
    if (const auto angles = line.find("turn")) object.set_local_euler(angles->as<Vec3>());
    if (const auto scale = line.find("scale")) object.set_local_scale(scale->as<Vec3>());
    if (const auto layer = line.find("layer")) read_layer(object, *layer);
    if (const auto tag = line.find("tag")) object.set_tag(tag->as<std::string>());
    // Argument 0 is the name, path or template that the caller has used. Of several words the last
    // one wins.
    for (std::size_t index = 1; index < line.arguments.size(); ++index) {
        object.set_active(line.argument(index).choice<bool>({{"hidden", false}, {"shown", true}}));
    }
}

const ComponentType& type_named(std::string_view name, const Node& line) {
    const ComponentType* type = find_component_type(name);
    if (!type) line.fail("there is no such component");
    return *type;
}

Component& existing_or_new(Object& object, const ComponentType& type) {
    for (const auto& component : object.components()) {
        // Takes the first component of exactly this type. A second one of the same type can be
        // made with an "add" line, but override lines do not reach it.
        if (&component->type() == &type) return *component;
    }
    return object.add(type);
}

/// Follows the names of a path from `start`; "." stays and ".." climbs.
Ref<Object> follow(Ref<Object> start, const std::vector<std::string>& names, std::size_t first) {
    // Ends with an empty handle as soon as a name is missing or ".." climbs above a root. From a
    // lamp, "../door" goes to its parent and then to that parent's child "door".
    for (std::size_t index = first; start && index < names.size(); ++index) {
        if (names[index] != ".") start = names[index] == ".." ? start->parent() : start->find(names[index]);
    }
    return start;
}

/// The path's first name may lie at any depth; the shallowest in each branch is tried first.
Ref<Object> search_below(Object& object, const std::vector<std::string>& names) {
    // The whole path must match from here, so an object with the right first name but without the
    // rest below it does not end the search.
    if (auto found = follow(object, names, 0)) return found;
    for (int i = 0; i < object.child_count(); ++i) {
        if (auto found = search_below(object.child(i), names)) return found;
    }
    return {};
}

}  // namespace

std::string scene_file(std::string_view name) {
    return format("scenes/{}.scene", name);
}

std::string template_file(std::string_view path) {
    return format("templates/{}.template", path);
}

std::vector<std::shared_ptr<Object>> ObjectBuilder::build_scene(std::string_view name) {
    ObjectBuilder builder;
    // All lines are built before link(), so a reference may name an object that stands further
    // down in the file.
    for (const Node& line : load_document(scene_file(name)).children) builder.build(line, nullptr);
    builder.link();
    return std::move(builder.roots_);
}

std::shared_ptr<Object> ObjectBuilder::build_template(std::string_view path) {
    ObjectBuilder builder;
    builder.build(template_root(path), nullptr);
    builder.link();
    return builder.roots_.front();
}

Object& ObjectBuilder::add_root(std::string name) {
    return *roots_.emplace_back(std::make_shared<Object>(std::move(name)));
}

void ObjectBuilder::build(const Node& line, Object* parent) {
    if (line.keyword != "object" && line.keyword != "instance")
        line.fail("an object or an instance must stand here");
    // The object joins its parent before it is filled, so it inherits the layer, and errors can
    // give its full path. Its name follows in fill().
    fill(parent ? parent->add_child("") : add_root(""), line, false);
}

void ObjectBuilder::fill(Object& object, const Node& line, bool is_override) {
    if (line.keyword == "object") object.set_name(line.argument(0).as<std::string>());
    if (line.keyword == "instance") {
        // The template goes in first, so that the attributes and parts of this line have the last
        // word. From then on a component line adjusts the template's component instead of adding a
        // second one.
        fill_from_template(object, line.argument(0).as<Template>(), line);
        is_override = true;
    }
    read_object_line(object, line);

    for (const Node& part : line.children) {
        if (part.keyword == "object" || part.keyword == "instance") {
            build(part, &object);
        } else if (part.keyword == "child") {
            // Finds only what has been built so far: parts of the template and of earlier lines,
            // at any depth.
            const Ref<Object> child = search_below(object, split(part.argument(0).text(), '/'));
            if (!child) part.fail(format("is not below {}", object.path()));
            fill(*child, part, true);
        } else if (part.keyword == "add") {
            // Here argument 0 names the type, so flags begin at 1; when the keyword itself is the
            // type, they begin at 0.
            read_component(object.add(type_named(part.argument(0).text(), part)), part, 1);
        } else {
            const ComponentType& type = type_named(part.keyword, part);
            read_component(is_override ? existing_or_new(object, type) : object.add(type), part, 0);
        }
    }
}

void ObjectBuilder::fill_from_template(Object& object, std::string_view path, const Node& line) {
    if (++template_depth_ > deepest_template) line.fail("is an instance of itself");
    // Not an override, even inside one: the template's own component lines must create their
    // components.
    fill(object, template_root(path), false);
    --template_depth_;
}

// An overridden component passes through here once for the template and again for the override, so
// its read_lines and assemble must bear being repeated. References are still unread when assemble
// runs here, as link() comes later.
void ObjectBuilder::read_component(Component& component, const Node& line, std::size_t first_flag) {
    try {
        for (std::size_t index = first_flag; index < line.arguments.size(); ++index) {
            const std::string& flag = line.arguments[index];
            if (flag == "disabled" || flag == "enabled") {
                component.set_enabled(flag == "enabled");
            } else {
                // Any other bare word is short for a field set to true: "loop" reads the field
                // "loop" from the text "true".
                read_field(component, Value(line, flag, "true"));
            }
        }
        for (const Attribute& attribute : line.attributes)
            read_field(component, Value(line, attribute.key, attribute.text));
        if (!line.children.empty()) {
            component.read_lines(line);
            // Remembered so that a copy can read the same lines again.
            component.lines_read_.push_back(&line);
        }
        component.assemble();
    } catch (const std::exception& error) {
        throw DataError(format("{} (on {})", error.what(), component.object().path()));
    }
}

void ObjectBuilder::read_field(Component& component, const Value& value) {
    const Schema::Field* field = component.type().schema.find_field(value.key());
    if (!field) value.node().fail(format("has no field \"{}\"", value.key()));
    if (!field->is_reference) return field->read(component, value, component.object(), *this);

    // An override replaces the reference still waiting for this field. Otherwise the template's
    // path would be looked up too, and could fail although nobody wants it any more.
    std::erase_if(links_, [&](const Link& overridden) {
        return overridden.component == &component && overridden.field == field;
    });
    links_.push_back({&component, field, value});
}

void ObjectBuilder::link() {
    for (const Link& link : links_)
        link.field->read(*link.component, link.value, link.component->object(), *this);
}

// The nearest match wins, so the references of a template stay inside each of its instances.
Object& ObjectBuilder::locate(const Value& path, Object& from) const {
    // A relative path is only followed from the object itself. Any other is searched below the
    // object, then below each ancestor in turn, then among the roots by their own names, and last
    // below every root.
    const std::vector<std::string> names = split(path.text(), '/');
    const bool is_relative = names.front() == "." || names.front() == "..";
    Ref<Object> found = is_relative ? follow(from, names, 0) : Ref<Object>();

    for (Ref<Object> around = from; !is_relative && !found && around; around = around->parent()) {
        found = search_below(*around, names);
    }
    for (const auto& root : roots_) {
        if (is_relative || found) break;
        // The searches above look only below an object and never at its own name, so a root has to
        // be matched here. For "house/door" the root "house" uses up the first name, and following
        // goes on at index 1.
        if (root->name() == names.front()) found = follow(*root, names, 1);
    }
    for (const auto& root : roots_) {
        if (is_relative || found) break;
        found = search_below(*root, names);
    }
    // Names the object itself, because link() runs outside read_component, which adds the path to
    // other errors.
    if (!found) path.fail(format("names no object (on {})", from.path()));
    return *found;
}

std::shared_ptr<Object> ObjectBuilder::copy(const Object& original) {
    ObjectBuilder builder;
    builder.copy_structure(original, builder.add_root(original.name()));
    builder.copy_fields(original);
    return builder.roots_.front();
}

void ObjectBuilder::copy_structure(const Object& original, Object& twin) {
    // Objects and components share this map, so counterpart() can answer for either kind of
    // reference.
    twins_[&original] = &twin;
    twin.set_tag(original.tag());
    twin.set_layer(original.layer());
    // Copies the object's own switch, not is_active(), which also depends on ancestors that the
    // copy does not have.
    twin.set_active(original.is_active_self());
    twin.set_local_position(original.local_position());
    twin.set_local_rotation(original.local_rotation());
    twin.set_local_scale(original.local_scale());
    for (const auto& component : original.components())
        twins_[component.get()] = &twin.add(component->type());
    for (const Ref<Object>& child : original.children())
        copy_structure(*child, twin.add_child(child->name()));
}

void ObjectBuilder::copy_fields(const Object& original) {
    for (const auto& component : original.components()) {
        // The lookup cannot miss and the cast holds, since copy_structure has made a twin for each
        // component of the branch.
        auto& twin = static_cast<Component&>(*counterpart(component.get()));
        twin.set_enabled(component->is_enabled());
        // Needs all twins to exist, as a field may refer to an object that comes later in the
        // tree.
        for (const Schema::Field& field : twin.type().schema.fields()) field.copy(*component, twin, *this);
        twin.lines_read_ = component->lines_read_;
        // Copying covers the schema's fields; what came from nested lines is made anew by reading
        // them in their first order, a template's before its override's.
        for (const Node* line : twin.lines_read_) twin.read_lines(*line);
        twin.assemble();
    }
    for (const Ref<Object>& child : original.children()) copy_fields(*child);
}

Entity* ObjectBuilder::counterpart(Entity* original) const {
    const auto twin = twins_.find(original);
    // A reference out of the copied branch has no twin and keeps its target, so copies share what
    // lies outside. Null comes back as null.
    return twin == twins_.end() ? original : twin->second;
}

}  // namespace ashfall
