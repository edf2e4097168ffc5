/*
 * Builds a region's scene in the running engine, keeps its spawn positions and helicopter flights,
 * and answers questions of walking and sight with casts against the walls. A route is a list of
 * indices into the spawns, in scene order. The answers hold only while this map stays loaded.
 */
#include "campaign/map_survey.h"

#include <algorithm>

#include "core/missions/map_plan.h"
#include "core/state/constants.h"
#include "mission/vehicles/helicopter.h"
#include "platform/animation/path_animator.h"
#include "platform/physics/queries.h"
#include "platform/scene/engine.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {
namespace {

constexpr float walker_radius = 0.25f;

}  // namespace

std::vector<Vec3> MapSurvey::steps_between(Vec3 from, Vec3 to) {
    // The last step is cut to land on the end: for 1.2 units the places lie at 0, 0.5, 1 and 1.2.
    std::vector<Vec3> steps{from};
    while (steps.back() != to) steps.push_back(move_towards(steps.back(), to, 0.5f));
    return steps;
}

MapSurvey::MapSurvey(int region) {
    engine().world().unload(true);
    auto roots = ObjectBuilder::build_scene(region_scene(region));
    // The controller is dropped before the world adopts the rest, so it never joins the loaded
    // map.
    std::erase_if(roots, [](const auto& root) { return root->name() == "SceneController"; });
    engine().world().adopt(roots);
    for (const Ref<Object>& spawn : find_object("spawns")->children()) spawns_.push_back(spawn->position());
    player_spawns_ = find_object("SpawnsPlayer")->child_count();
    for (const auto& root : roots) {
        const auto helicopter = root->component<HelicopterController>();
        if (!helicopter) continue;
        for (const Ref<PathAnimator>& path : helicopter->helicopter_path) {
            std::vector<Vec3>& places = flights_.emplace_back();
            // Samples run from 0 to 0.99 of the path.
            for (int i = 0; i < 100; ++i) places.push_back(path->position_at(static_cast<float>(i) / 100));
        }
    }
    helicopter_paths_ = static_cast<int>(flights_.size());
}

std::vector<Vec3> MapSurvey::stands_at(int player_spawn) const {
    const Object& spawn = find_object("SpawnsPlayer")->child(player_spawn);
    const SpawnPlayerValues& limits = *spawn.component<SpawnPlayerValues>();
    const Vec3 at = spawn.position();
    // The limits are world coordinates that replace the spawn's own; a nonzero offsetX_max picks
    // the slide along x over z.
    if (limits.offsetX_max != 0)
        return steps_between({limits.offsetX_min, at.y, at.z}, {limits.offsetX_max, at.y, at.z});
    return steps_between({at.x, at.y, limits.offsetZ_min}, {at.x, at.y, limits.offsetZ_max});
}

std::vector<Vec3> MapSurvey::flight(int path) const {
    return flights_.at(static_cast<std::size_t>(path - 1));
}

bool MapSurvey::is_clear(Vec3 from, Vec3 to) {
    const auto blocked = [](Vec3 a, Vec3 b) {
        return raycast({a, normalized(b - a)}, distance(a, b), walls);
    };
    return !blocked(from, to) && !blocked(to, from);
}

std::optional<RayHit> MapSurvey::blocker(const Route& route) const {
    for (std::size_t leg = 1; leg < route.size(); ++leg) {
        // Raised to the knee, the sphere's lowest point passes 0.35 above the line between the
        // spawns.
        const Vec3 from = spawns_.at(static_cast<std::size_t>(route[leg - 1])) + knee;
        const Vec3 to = spawns_.at(static_cast<std::size_t>(route[leg])) + knee;
        if (from == to) continue;
        if (auto hit = sphere_cast({from, normalized(to - from)}, walker_radius, distance(from, to), walls))
            return hit;
    }
    return std::nullopt;
}

float MapSurvey::share_seen(const Route& route, const std::vector<Vec3>& eyes) const {
    // The route needs at least one point. Legs add both their ends, so places repeat: two spawns
    // one unit apart give five entries, three of them the start.
    std::vector<Vec3> way{spawns_.at(static_cast<std::size_t>(route.front()))};
    for (const int point : route) {
        const std::vector<Vec3> leg = steps_between(way.back(), spawns_.at(static_cast<std::size_t>(point)));
        way.insert(way.end(), leg.begin(), leg.end());
    }
    const auto seen = std::ranges::count_if(way, [&](Vec3 place) {
        return std::ranges::any_of(eyes, [&](Vec3 eye) { return is_clear(eye, place + chest); });
    });
    return static_cast<float>(seen) / static_cast<float>(way.size());
}

bool MapSurvey::is_seen(int spawn, const std::vector<Vec3>& eyes) const {
    // A lone spawn is counted twice over, so the share is 0 or 1.
    return share_seen({spawn}, eyes) > 0.5f;
}

}  // namespace ashfall
