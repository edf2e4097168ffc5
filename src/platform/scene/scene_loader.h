#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace ashfall {

class World;

/// Carries out the scene loads that were asked for during a frame.
class SceneLoader {
public:
    enum class Mode { replace, replace_gradually, add };

    explicit SceneLoader(World& world) : world_(world) {}

    /// A scene that replaces the present one also replaces every earlier request.
    std::shared_ptr<SceneLoad> request(std::string_view name, Mode mode);
    /// Returns whether a scene has come to life.
    bool advance();

    const std::string& current() const { return current_; }
    bool is_loading() const { return !requests_.empty(); }

private:
    enum class Stage { announce, read, build, activate };

    struct Request {
        std::string name;
        Mode mode = Mode::replace;
        Stage stage = Stage::announce;
        std::shared_ptr<SceneLoad> load;
        std::vector<std::shared_ptr<Object>> objects;
    };

    /// Returns whether the objects are ready to come to life.
    static bool prepare(Request& request);
    void activate(const Request& request);

    World& world_;
    std::string current_;
    std::vector<Request> requests_;
};

}  // namespace ashfall
