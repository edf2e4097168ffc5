#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/value.h"
#include "platform/scene/message.h"
#include "platform/scene/object.h"
#include "platform/time/routine.h"

namespace ashfall {

/// Finds the objects that reference fields name, while a scene is built or an object is copied.
class Linker {
public:
    virtual ~Linker() = default;

    /// The object at this path as seen from `from`; fails when there is none.
    virtual Object& locate(const Value& path, Object& from) const = 0;
    /// What stands for `original` in a copy: its twin, or itself when it lies outside the copy.
    virtual Entity* counterpart(Entity* original) const = 0;
};

namespace detail {

/// How a field of type T is read and copied. References take another road than plain values.
template <class T>
struct FieldAccess {
    static constexpr bool is_reference = false;

    static T read(const Value& value, Object&, const Linker&) { return value.as<T>(); }
    static const T& copy(const T& original, const Linker&) { return original; }
};

template <class T>
struct FieldAccess<Ref<T>> {
    static constexpr bool is_reference = true;

    static Ref<T> read(const Value& value, Object& from, const Linker& linker) {
        if (value.text().empty()) return {};
        Object& target = linker.locate(value, from);
        if constexpr (std::is_same_v<T, Object>) {
            return target;
        } else {
            const Ref<T> component = target.component<T>();
            if (!component) value.fail("names an object without the right component");
            return component;
        }
    }

    static Ref<T> copy(const Ref<T>& original, const Linker& linker) {
        return static_cast<T*>(linker.counterpart(original.get()));
    }
};

template <class T>
struct FieldAccess<std::vector<Ref<T>>> {
    static constexpr bool is_reference = true;

    static std::vector<Ref<T>> read(const Value& value, Object& from, const Linker& linker) {
        std::vector<Ref<T>> list;
        for (const Value& item : value.items()) list.push_back(FieldAccess<Ref<T>>::read(item, from, linker));
        return list;
    }

    static std::vector<Ref<T>> copy(std::vector<Ref<T>> list, const Linker& linker) {
        for (Ref<T>& item : list) item = FieldAccess<Ref<T>>::copy(item, linker);
        return list;
    }
};

/// A message's argument as the type that its handler takes. Throws when it is something else.
template <class Parameter>
decltype(auto) unpack(const MessageArgument& argument) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_base_of_v<Entity, Plain>) {
        return dynamic_cast<Plain&>(*std::get<Ref<Component>>(argument));
    } else {
        return std::get<Plain>(argument);
    }
}

}  // namespace detail

/// What a component takes from data and which messages it answers to. Each component fills one in:
///
///     static void describe(Schema& schema) {
///         schema.field("alert", &warning::alert);
///         schema.message("activate", &warning::activate);
///     }
///
/// A field is anything with a `read_value`, a `Ref`, or a list of either. A class that derives from
/// another component calls its base's `describe` first.
class Schema {
public:
    struct Field {
        std::string name;
        bool is_reference = false;  ///< Read last, when every object exists.
        std::function<void(Component&, const Value&, Object&, const Linker&)> read;
        std::function<void(const Component&, Component&, const Linker&)> copy;
    };

    struct Message {
        std::string name;
        /// Returns the routine to run, if the handler is one.
        std::function<Routine(Component&, const MessageArgument&)> call;
    };

    template <class C, class T>
    void field(std::string_view name, T C::*member) {
        using Access = detail::FieldAccess<T>;
        add({std::string(name), Access::is_reference,
             [member](Component& self, const Value& value, Object& from, const Linker& linker) {
                 static_cast<C&>(self).*member = Access::read(value, from, linker);
             },
             [member](const Component& from, Component& to, const Linker& linker) {
                 static_cast<C&>(to).*member = Access::copy(static_cast<const C&>(from).*member, linker);
             }});
    }

    /// A field behind a getter and a setter.
    template <class C, class Got, class Taken>
    void field(std::string_view name, Got (C::*get)() const, void (C::*set)(Taken)) {
        using Access = detail::FieldAccess<std::remove_cvref_t<Got>>;
        add({std::string(name), Access::is_reference,
             [set](Component& self, const Value& value, Object& from, const Linker& linker) {
                 (static_cast<C&>(self).*set)(Access::read(value, from, linker));
             },
             [get, set](const Component& from, Component& to, const Linker& linker) {
                 (static_cast<C&>(to).*set)(Access::copy((static_cast<const C&>(from).*get)(), linker));
             }});
    }

    /// A handler takes one argument or none. One that returns a `Routine` is run under the message's name.
    template <class C, class Result, class... Parameter>
    void message(std::string_view name, Result (C::*handler)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        add(Message{std::string(name),
                    [handler](Component& self, [[maybe_unused]] const MessageArgument& argument) {
                        if constexpr (std::is_same_v<Result, Routine>) {
                            return (static_cast<C&>(self).*handler)(detail::unpack<Parameter>(argument)...);
                        } else {
                            (static_cast<C&>(self).*handler)(detail::unpack<Parameter>(argument)...);
                            return Routine();
                        }
                    }});
    }

    /// Starts it ahead of everything else that is waiting to start.
    void start_first() { starts_first_ = true; }

    bool starts_first() const { return starts_first_; }
    const std::vector<Field>& fields() const { return fields_; }
    const Field* find_field(std::string_view name) const;
    const Message* find_message(std::string_view name) const;

private:
    void add(Field field);
    void add(Message message);

    std::vector<Field> fields_;
    std::vector<Message> messages_;
    bool starts_first_ = false;
};

struct ComponentType {
    std::string name;  ///< The class's own, which is also its keyword in data.
    Schema schema;
    std::shared_ptr<Component> (*make)();
};

namespace detail {
ComponentType describe_type(const std::type_info& type, void (*describe)(Schema&),
                            std::shared_ptr<Component> (*make)());
void register_type(const ComponentType& type);
}  // namespace detail

template <class T>
const ComponentType& component_type() {
    // NOLINTNEXTLINE(process-state): what the component's code says of it, the same in every process
    static const ComponentType type = detail::describe_type(
        typeid(T), &T::describe, [] { return std::shared_ptr<Component>(std::make_shared<T>()); });
    return type;
}

/// Lets scenes and templates name these components.
template <class... Components>
void register_components() {
    (detail::register_type(component_type<Components>()), ...);
}

const ComponentType* find_component_type(std::string_view name);

}  // namespace ashfall
