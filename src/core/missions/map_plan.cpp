/*
 * Reads a region's scene document and takes from it the spawn points, the number of player spawns
 * and the number of helicopter paths.
 */
#include "core/missions/map_plan.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/data/document.h"

namespace ashfall {
namespace {

// Only direct children of the matching top-level objects are collected. The pointers lead into
// `scene`, which must outlive them.
std::vector<const Node*> objects_below(const Node& scene, std::string_view name) {
    std::vector<const Node*> objects;
    for (const Node& root : scene.children) {
        if (root.keyword != "object" || root.argument(0).text() != name) continue;
        for (const Node& line : root.children) {
            if (line.keyword == "object") objects.push_back(&line);
        }
    }
    return objects;
}

}  // namespace

std::string region_scene(int region) {
    // Region 1 has no number in its name: 1 gives "room", 3 gives "room3".
    return region == 1 ? "room" : format("room{}", region);
}

MapPlan MapPlan::of(int region) {
    const Node& scene = load_document(format("scenes/{}.scene", region_scene(region)));
    MapPlan plan;
    // The document's order is kept, because persons name their places by index.
    for (const Node* spawn : objects_below(scene, "spawns")) plan.spawns.push_back(spawn->get("at", Vec3()));
    plan.player_spawns = static_cast<int>(objects_below(scene, "SpawnsPlayer").size());
    plan.helicopter_paths = static_cast<int>(
        std::ranges::count_if(objects_below(scene, "HelicopterMaster"),
                              [](const Node* part) { return part->argument(0).text().starts_with("path"); }));
    return plan;
}

}  // namespace ashfall
