#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/base/process_state.h"
#include "platform/host/host.h"
#include "platform/time/clock.h"

namespace ashfall {

class SceneLoader;
class Scheduler;
class World;

/// A part of the engine that works once a frame for all its components (input, physics, sound), or that
/// only keeps what lives as long as the engine (`engine_wide`). It comes into being when `Engine::system`
/// is first asked for it, outlives every object and ends with its engine.
class System {
public:
    virtual ~System() = default;

    // In the order of a frame.
    virtual void poll_input() {}
    virtual void fixed_step() {}
    /// Also in a frame without a step. `share_of_next` is how far time has got into the coming one.
    virtual void after_fixed_steps(float /*share_of_next*/) {}
    virtual void animate() {}
    virtual void end_frame() {}
    /// Only for frames that someone looks at. It must not change the game.
    virtual void draw() {}

    virtual void on_scene_loaded() {}
    /// After the components have heard of it.
    virtual void on_background(bool /*in_background*/) {}
    virtual void on_quit() {}
};

/// Runs frames. There is one at a time, which `engine()` gives.
class Engine {
public:
    explicit Engine(Host& host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// One frame but for its drawing: input, physics steps, updates, timers and routines, animation,
    /// late updates, destruction, scene loads.
    void step(double real_seconds);
    void draw();

    void set_background(bool in_background);
    bool is_in_background() const { return in_background_; }

    /// Asks the host's loop to end.
    void request_quit() { quit_requested_ = true; }
    bool is_quit_requested() const { return quit_requested_; }
    /// The host's last call on a clean exit: goes to the background, then tells everyone.
    void quit();

    template <class T>
    T& system() {
        if (System* existing = find_system(typeid(T))) return static_cast<T&>(*existing);
        return static_cast<T&>(add_system(std::make_unique<T>()));
    }

    Host& host() const { return host_; }
    Clock& clock() { return clock_; }
    World& world() const { return *world_; }
    Scheduler& scheduler() const { return *scheduler_; }
    SceneLoader& scenes() const { return *scenes_; }

private:
    System* find_system(const std::type_info& type) const;
    System& add_system(std::unique_ptr<System> system);
    template <class... Args>
    void tell_systems(void (System::*hook)(Args...), Args... args);

    void advance_clock(double real_seconds);
    void run_fixed_steps();
    void load_scenes();

    Host& host_;
    ProcessStateInUse in_use_;
    Clock clock_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<SceneLoader> scenes_;
    std::vector<std::unique_ptr<System>> systems_;
    double unstepped_seconds_ = 0;
    bool just_loaded_ = true;
    bool in_background_ = false;
    bool quit_requested_ = false;
};

/// Throws when none is running.
Engine& engine();
bool has_engine();

inline Host& host() {
    return engine().host();
}

namespace detail {
template <class T>
struct EngineWide final : System {
    T value;
};
}  // namespace detail

/// The one value of type `T` that the running engine keeps: `T()` when it is first asked for, and gone
/// with its engine, so that the next engine starts without it. It is for what holds the engine's
/// objects or follows their lives, such as the boxes that are open; what outlives an engine is
/// `process_wide`. Throws when no engine is running.
template <class T>
T& engine_wide() {
    return engine().system<detail::EngineWide<T>>().value;
}

}  // namespace ashfall
