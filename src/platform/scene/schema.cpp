/*
 * Keeps the process's table of component types by name and the lookups within a Schema. The
 * component_type template has describe_type build each type's description once, register_type
 * stores a pointer to it, and find_component_type turns a name from data back into that
 * description, or null.
 */
#include "platform/scene/schema.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <cxxabi.h>

#include "platform/base/process_state.h"

namespace ashfall {
namespace {

struct Registry {
    std::map<std::string, const ComponentType*, std::less<>> types;
};

std::map<std::string, const ComponentType*, std::less<>>& registered_types() {
    return process_wide<Registry>().types;
}

template <class Entry>
const Entry* find_named(const std::vector<Entry>& entries, std::string_view name) {
    // From the back, so that a derived class can replace what its base described.
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [&](const Entry& entry) { return entry.name == name; });
    // If a base adds "speed" and a derived class adds it again, the later entry is returned. The
    // pointer leads into the vector, so adding another entry may invalidate it.
    return found == entries.rend() ? nullptr : &*found;
}

std::string class_name(const std::type_info& type) {
    // The demangled name is allocated with malloc and must be released with free. When demangling
    // fails it is null, and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // "ashfall::Door" becomes "Door". Without a colon, npos + 1 wraps to 0 and the whole name
    // stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

const Schema::Field* Schema::find_field(std::string_view name) const {
    return find_named(fields_, name);
}

const Schema::Message* Schema::find_message(std::string_view name) const {
    return find_named(messages_, name);
}

void Schema::add(Field field) {
    fields_.push_back(std::move(field));
}

void Schema::add(Message message) {
    messages_.push_back(std::move(message));
}

ComponentType detail::describe_type(const std::type_info& type, void (*describe)(Schema&),
                                    std::shared_ptr<Component> (*make)()) {
    ComponentType described{class_name(type), {}, make};
    describe(described.schema);
    return described;
}

void detail::register_type(const ComponentType& type) {
    // Only the address is kept, so the type must outlive the table, as the static in
    // component_type does. Namespaces are not part of the key: a second class of the same name
    // replaces the first.
    registered_types()[type.name] = &type;
}

const ComponentType* find_component_type(std::string_view name) {
    const auto found = registered_types().find(name);
    return found == registered_types().end() ? nullptr : found->second;
}

}  // namespace ashfall
