#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/schema.h"
#include "platform/time/clock.h"
#include "platform/time/routine.h"

namespace ashfall {

class Collider;
struct Collision;
struct Node;
struct Timer;

/// Something that an object does. Derive from it, name its fields and messages in `describe`, and
/// list it in its folder's components.cpp.
class Component : public Entity {
public:
    static void describe(Schema&) {}

    Object& object() const { return *object_; }
    const ComponentType& type() const { return *type_; }

    /// A disabled component loses only its updates: it still starts, and its timers still run.
    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, on an active object.
    bool is_live() const { return live_; }
    bool has_started() const { return started_; }

    /// Takes this one component off its object at the end of the frame.
    void remove();

    /// Calls the handler of that name, if there is one.
    bool receive(std::string_view message, const MessageArgument& argument = {});

    // Timers count game time. Those of one name stack, and run while the object is hidden. One set while a
    // timer fires counts from when that timer was due, so a timer that sets itself again keeps to its ticks.

    void after(float delay, std::string_view name, std::function<void()> action);
    void every(float first_delay, float interval, std::string_view name, std::function<void()> action);
    /// Sends itself the message of that name; harmless when it answers to none.
    void after(float delay, std::string_view message);

    template <class Self>
    void after(float delay, std::string_view name, void (Self::*method)()) {
        after(delay, name, [this, method] { (static_cast<Self*>(this)->*method)(); });
    }

    template <class Self>
    void every(float first_delay, float interval, std::string_view name, void (Self::*method)()) {
        every(first_delay, interval, name, [this, method] { (static_cast<Self*>(this)->*method)(); });
    }

    void cancel(std::string_view name);
    void cancel_all_timers();
    bool is_scheduled(std::string_view name) const;

    /// Runs a routine up to its first wait. It ends early when the object is hidden or destroyed.
    RoutineHandle run(Routine routine, std::string_view name = {});
    void stop_routines(std::string_view name);
    void stop_all_routines();

    /// Physics reports these to every component of both objects.
    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_collision_enter(const Collision& /*collision*/) {}

    /// For the content test: throws when data names something that does not exist. It is called on
    /// a fully linked component that was never created.
    virtual void verify() const {}

protected:
    /// Reads the lines indented below the component's own; by default there may be none.
    virtual void read_lines(const Node& line);
    /// Its plain fields have been read or overridden. Here it may add children that data refers to.
    virtual void assemble() {}

    /// Inside instantiation, or when the object is first active. Its references are set.
    virtual void on_create() {}
    /// Before its first update, after everything that was created with it.
    virtual void on_start() {}
    /// Each time it becomes live, and each time it stops being so, destruction included.
    virtual void on_enable() {}
    virtual void on_disable() {}
    /// Only if it was created.
    virtual void on_destroy() {}

    /// The three defaults take the component off their lists, so an override never calls them.
    virtual void on_fixed_update() { wants_fixed_update_ = false; }
    virtual void on_update() { wants_update_ = false; }
    virtual void on_late_update() { wants_late_update_ = false; }

    // These reach the created components of active objects.
    virtual void on_scene_loaded() {}
    virtual void on_background(bool /*in_background*/) {}
    virtual void on_quit() {}

private:
    friend class Engine;
    friend class Object;
    friend class ObjectBuilder;
    friend class World;

    void follow_activity();
    void finish();
    void call(void (Component::*callback)());
    void schedule(float delay, float interval, std::string_view name, std::function<void()> action);

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::vector<const Node*> lines_read_;  // Read again by a copy.
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool waiting_to_start_ = false;
    bool wants_fixed_update_ = true;
    bool wants_update_ = true;
    bool wants_late_update_ = true;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<RoutineHandle> routines_;
};

}  // namespace ashfall
