/*
 * Queues scene loads and carries them out from the front, in the order they were asked for. Each
 * call of advance prepares the front request and, once its objects are built, takes it off the
 * queue and activates it. Building comes before unloading, so a scene that cannot be built leaves
 * the present one standing.
 */
#include "platform/scene/scene_loader.h"

#include "platform/base/log.h"
#include "platform/data/document.h"
#include "platform/scene/engine.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/world.h"

namespace ashfall {

std::shared_ptr<SceneLoad> SceneLoader::request(std::string_view name, Mode mode) {
    if (mode != Mode::add) requests_.clear();
    requests_.push_back({.name = std::string(name), .mode = mode, .load = std::make_shared<SceneLoad>()});
    return requests_.back().load;
}

bool SceneLoader::advance() {
    bool loaded = false;
    // What a new scene asks for while it is created waits for the next frame.
    for (auto count = requests_.size(); count > 0 && !requests_.empty(); --count) {
        bool is_ready = false;
        // Cleared only after prepare has returned, so an exception that ends it early leaves this
        // true and the request is dropped.
        bool has_failed = true;
        guarded("a scene load", [&] {
            is_ready = prepare(requests_.front());
            has_failed = false;
        });
        // A request that is not ready also holds back those behind it, which keeps additive loads
        // in order after a gradual one.
        if (!is_ready && !has_failed) break;

        // Taken out of the queue before it is activated: components that wake may call request,
        // which can clear or regrow the vector and would invalidate a reference into it.
        const Request request = std::move(requests_.front());
        requests_.erase(requests_.begin());
        if (has_failed) continue;
        activate(request);
        loaded = true;
    }
    return loaded;
}

// The first stage does no work, so that a loading screen is drawn before the long frames come.
bool SceneLoader::prepare(Request& request) {
    if (request.mode != Mode::replace_gradually) {
        request.objects = ObjectBuilder::build_scene(request.name);
        return true;
    }
    // One stage passes per call of advance: the first only announces, the second reads (0.3), the
    // third builds (0.9), and the fourth is the earliest that can activate. While may_activate is
    // false, the request stays at the front with its objects built.
    switch (request.stage) {
        case Stage::announce: request.stage = Stage::read; return false;
        case Stage::read:
            load_document(scene_file(request.name));
            request.load->progress = 0.3f;
            request.stage = Stage::build;
            return false;
        case Stage::build:
            request.objects = ObjectBuilder::build_scene(request.name);
            request.load->progress = 0.9f;
            request.stage = Stage::activate;
            return false;
        case Stage::activate: break;
    }
    return request.load->may_activate;
}

void SceneLoader::activate(const Request& request) {
    if (request.mode != Mode::add) {
        // Kept objects survive this unload. The name and the clock are set before adopt, so
        // components that wake in it already see the new scene's values.
        world_.unload(false);
        current_ = request.name;
        engine().clock().game_at_scene_load = engine().clock().game;
    }
    world_.adopt(request.objects);
    request.load->progress = 1;
    request.load->is_done = true;
}

}  // namespace ashfall
