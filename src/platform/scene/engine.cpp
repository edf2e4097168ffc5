#include "platform/scene/engine.h"

#include <algorithm>
#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"
#include "platform/time/scheduler.h"

namespace ashfall {
namespace {

/// After a stall the game slows down rather than leaping ahead.
constexpr double longest_frame = 0.1;

// NOLINTNEXTLINE(process-state): the engine clears it as it goes
Engine* running_engine = nullptr;

/// The scene just left has freed most of what it held, much of it in the heaps of the threads that
/// decoded and painted its pictures, and the allocator would keep those pages. Giving them back takes
/// a few milliseconds of a load, and keeps a long game from growing scene by scene.
void give_back_free_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

Engine::Engine(Host& host)
    : host_(host),
      world_(std::make_unique<World>()),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      scenes_(std::make_unique<SceneLoader>(*world_)) {
    if (running_engine) throw std::logic_error("an engine is running already");
    running_engine = this;
    game_random() = Random(host.random_seed());
}

Engine::~Engine() {
    world_->unload(true);
    scenes_.reset();
    while (!systems_.empty()) {
        const auto newest = std::move(systems_.back());
        systems_.pop_back();
    }
    running_engine = nullptr;
}

template <class... Args>
void Engine::tell_systems(void (System::*hook)(Args...), Args... args) {
    // By index: a hook may bring another system into being.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        guarded("the engine", [&] { (*systems_[i].*hook)(args...); });
    }
}

void Engine::step(double real_seconds) {
    advance_clock(real_seconds);
    world_->start_waiting();
    tell_systems(&System::poll_input);
    run_fixed_steps();
    world_->start_waiting();
    world_->update();
    scheduler_->fire_timers();
    scheduler_->resume_routines(false);
    world_->start_waiting();
    tell_systems(&System::animate);
    world_->late_update();
    scheduler_->resume_routines(true);
    world_->destroy_doomed();
    load_scenes();
    world_->start_waiting();  // Nothing is drawn before it has started.
    tell_systems(&System::end_frame);
}

void Engine::draw() {
    tell_systems(&System::draw);
}

void Engine::advance_clock(double real_seconds) {
    host_.time_passed(real_seconds);
    const double longest = std::exchange(just_loaded_, false) ? fixed_step_seconds : longest_frame;
    const double game_seconds = std::min(real_seconds, longest) * clock_.scale;
    clock_.real += real_seconds;
    clock_.game += game_seconds;
    clock_.real_delta = static_cast<float>(real_seconds);
    clock_.game_delta = static_cast<float>(game_seconds);
    ++clock_.frame;
    unstepped_seconds_ += game_seconds;
}

void Engine::run_fixed_steps() {
    const float frame_delta = std::exchange(clock_.game_delta, fixed_step_seconds);
    for (; unstepped_seconds_ >= fixed_step_seconds; unstepped_seconds_ -= fixed_step_seconds) {
        world_->fixed_update();
        tell_systems(&System::fixed_step);
    }
    clock_.game_delta = frame_delta;
    tell_systems(&System::after_fixed_steps, static_cast<float>(unstepped_seconds_ / fixed_step_seconds));
}

void Engine::load_scenes() {
    if (!scenes_->advance()) return;
    just_loaded_ = true;
    scheduler_->sweep();
    for (const Ref<Component>& component : world_->active_components())
        component->call(&Component::on_scene_loaded);
    tell_systems(&System::on_scene_loaded);
    give_back_free_memory();
}

void Engine::set_background(bool in_background) {
    if (std::exchange(in_background_, in_background) == in_background) return;
    for (const Ref<Component>& component : world_->active_components()) {
        guarded(component->type().name, [&] { component->on_background(in_background); });
    }
    tell_systems(&System::on_background, in_background);
}

void Engine::quit() {
    set_background(true);
    for (const Ref<Component>& component : world_->active_components()) component->call(&Component::on_quit);
    tell_systems(&System::on_quit);
}

System* Engine::find_system(const std::type_info& type) const {
    for (const auto& system : systems_) {
        const System& candidate = *system;
        if (typeid(candidate) == type) return system.get();
    }
    return nullptr;
}

System& Engine::add_system(std::unique_ptr<System> system) {
    return *systems_.emplace_back(std::move(system));
}

Engine& engine() {
    if (!running_engine) throw std::logic_error("no engine is running");
    return *running_engine;
}

bool has_engine() {
    return running_engine != nullptr;
}

}  // namespace ashfall
