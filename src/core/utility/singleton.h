#pragma once

#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace ashfall {

/// Finds the one component of a type, or makes it on an object of its own that outlives scenes.
/// The accessor works alone; a Singleton placed in a scene only closes it when the game ends. What it
/// found goes with its engine: the next engine finds or makes its own.
template <class T>
class Singleton : public Component {
public:
    /// None once the game is quitting.
    static Ref<T> Instance() {
        Kept& kept = engine_wide<Kept>();
        if (kept.quitting) return {};
        if (!kept.instance) kept.instance = find_component<T>();
        if (!kept.instance) {
            const Ref<Object> home = create_object(component_type<T>().name);
            home->keep_across_scenes();
            kept.instance = home->add<T>();
        }
        return kept.instance;
    }

    static bool HasInstance() { return !IsDestroyed(); }
    static bool IsDestroyed() { return !has_engine() || !engine_wide<Kept>().instance; }

private:
    void on_destroy() override { close(); }
    void on_quit() override { close(); }

    static void close() { engine_wide<Kept>() = {.instance = {}, .quitting = true}; }

    struct Kept {
        Ref<T> instance;
        bool quitting = false;
    };
};

}  // namespace ashfall
