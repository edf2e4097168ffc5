#pragma once

#include <optional>
#include <vector>

#include "core/state/constants.h"
#include "platform/math/layer_mask.h"
#include "platform/math/vector.h"
#include "platform/physics/queries.h"

namespace ashfall {

/// What a region's map allows a mission to do, found by looking through the loaded map: where persons can
/// walk, and what the sniper can see from where he stands or flies. Built on a map with no mission in it.
class MapSurvey {
public:
    using Route = std::vector<int>;

    static constexpr LayerMask walls =
        LayerMask::of(Layer::scenery, Layer::glass, Layer::concrete, Layer::alarmed);
    static inline const Vec3 knee{0, 0.6f, 0};
    static inline const Vec3 chest{0, 1.3f, 0};

    /// Loads the map of the region into the running engine, in place of whatever was there.
    explicit MapSurvey(int region);

    const std::vector<Vec3>& spawns() const { return spawns_; }
    int player_spawns() const { return player_spawns_; }
    int helicopter_paths() const { return helicopter_paths_; }

    /// Where the sniper can stand at a player spawn: both ends of the slide and some way along.
    std::vector<Vec3> stands_at(int player_spawn) const;
    /// A hundred places along a helicopter path, numbered from 1.
    std::vector<Vec3> flight(int path) const;

    /// Places along a straight line, half a unit apart, both ends included.
    static std::vector<Vec3> steps_between(Vec3 from, Vec3 to);
    /// Nothing solid is met on the way from the one place to the other.
    static bool is_clear(Vec3 from, Vec3 to);
    /// The first thing that stops a walker of a person's width going straight along the legs of the
    /// route, so that whoever lays a route can be told what is in the way.
    std::optional<RayHit> blocker(const Route& route) const;
    /// A walker of a person's width can go straight along each leg of the route.
    bool is_walkable(const Route& route) const { return !blocker(route); }
    /// The share of a route on which a walker's chest can be seen from one of the places.
    float share_seen(const Route& route, const std::vector<Vec3>& eyes) const;
    bool is_seen(int spawn, const std::vector<Vec3>& eyes) const;

private:
    std::vector<Vec3> spawns_;
    int player_spawns_ = 0;
    int helicopter_paths_ = 0;
    std::vector<std::vector<Vec3>> flights_;
};

}  // namespace ashfall
