#pragma once

#include <concepts>
#include <memory>

namespace ashfall {

/// What objects and components share: they can be destroyed while handles to them remain.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    bool is_destroyed() const { return destroyed_; }

protected:
    void mark_destroyed() { destroyed_ = true; }

private:
    bool destroyed_ = false;
};

[[noreturn]] void throw_empty_handle();

/// A handle to an object or a component. It tests false once that is destroyed, and never dangles:
/// the remains can be read until the next scene is loaded, and after that `->` throws, as it does
/// for a handle that was never set.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : target_(target), entity_(target) {
        if (target) lifetime_ = target->weak_from_this();
    }

    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
        : Ref(other.remains()) {}

    explicit operator bool() const { return !lifetime_.expired() && !entity_->is_destroyed(); }

    /// Null once it is destroyed.
    T* get() const { return *this ? target_ : nullptr; }
    /// Null only when not even the remains are left.
    T* remains() const { return lifetime_.expired() ? nullptr : target_; }

    T* operator->() const {
        if (lifetime_.expired()) throw_empty_handle();
        return target_;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.remains() == b.remains(); }

private:
    T* target_ = nullptr;
    const Entity* entity_ = nullptr;  // Lets a handle be tested where T is only declared.
    std::weak_ptr<const Entity> lifetime_;
};

}  // namespace ashfall
