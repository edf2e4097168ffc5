#pragma once

#include "platform/base/process_state.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

/// Finds the one component of a type, or makes it on an object of its own that outlives scenes.
/// The accessor works alone; a Singleton placed in a scene only closes it when the game ends.
template <class T>
class Singleton : public Component {
public:
    /// None once the game is quitting.
    static Ref<T> Instance() {
        if (applicationIsQuitting) return {};
        if (!_instance) _instance = find_component<T>();
        if (!_instance) {
            const Ref<Object> home = create_object(component_type<T>().name);
            home->keep_across_scenes();
            _instance = home->add<T>();
        }
        return _instance;
    }

    static bool HasInstance() { return !IsDestroyed(); }
    static bool IsDestroyed() { return !_instance; }

private:
    void on_destroy() override { close(); }
    void on_quit() override { close(); }

    static void close() {
        _instance = {};
        applicationIsQuitting = true;
    }

    /// The fields as a new process has them, to which `reset_process_state` puts them back.
    struct Values {
        Ref<T> _instance;
        bool applicationIsQuitting = false;
    };
    static inline Values& values = process_wide<Values>;

    static inline auto& _instance = values._instance;
    static inline auto& applicationIsQuitting = values.applicationIsQuitting;
};

}  // namespace ashfall
