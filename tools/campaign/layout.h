#pragma once

#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "campaign/map_survey.h"
#include "campaign/recipe.h"

namespace ashfall {

/// One line of a mission's persons.
struct Placed {
    int start = 0;
    std::array<int, 3> waypoints{};
    int target = 0;
    float heading = 0;
    int kind = 0;  ///< 0 a human, 2 a zombie, 3 buried, 4 lying.
    bool objective = false;
    int body = 2;
    float speed = 0;
    float rise = 0;
    float walk = 0;
};

/// Where the sniper is and what he sees.
struct Viewpoint {
    std::vector<Vec3> eyes;
    Vec3 middle;
};

/// The recipe cannot be laid out on this map, for the reason given.
class LayoutError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Puts a recipe's persons on a region's map: humans in sight, zombies that walk to them in the open and
/// in view for most of the way, none of them starting within reach of a human, and the rest kept clear of
/// the zombies' ways. The same recipe and seed give the same mission.
class Layout {
public:
    Layout(const MapSurvey& map, const RegionRecipe& region, const Recipe& recipe);

    const std::vector<Placed>& persons() const { return persons_; }
    const Viewpoint& viewpoint() const { return view_; }
    /// The difficulty of the day, from 0 at the region's first to 1 at its last.
    float progress() const { return progress_; }

private:
    void place_humans();
    void place_zombies();
    void place_riders();
    void place_boat();
    void place_crowd();
    void place_fleeing();

    Placed& add_zombie(int start, const MapSurvey::Route& route, float speed);
    std::vector<int> candidates(Distance distance) const;
    bool is_free(int spawn, float from_humans, float from_zombies) const;
    bool keeps_clear(const MapSurvey::Route& route, float margin) const;
    float length_of(const MapSurvey::Route& route) const;
    int pick(const std::vector<int>& from);
    float between(float low, float high);
    int ordinary_body();

    const MapSurvey& map_;
    const RegionRecipe& region_;
    const Recipe& recipe_;
    std::mt19937 dice_;
    Viewpoint view_;
    float progress_ = 0;
    std::vector<bool> usable_;
    std::vector<Placed> persons_;
    std::vector<int> targets_;
    std::vector<MapSurvey::Route> zombie_routes_;
    float next_walk_ = 0;
};

}  // namespace ashfall
