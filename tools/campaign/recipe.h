#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ashfall {

/// How far from the sniper a mission is played.
enum class Distance { near, middle, far };

/// One mission in a few words: what kind of day it is, not where everyone stands. `tools/campaign/recipes`
/// has a file of them for each region, and `campaign` lays each out on the region's map.
struct Recipe {
    int type = 1;
    int number = 1;
    std::string line;  ///< Where it was written, for errors.

    int view = 0;                  ///< The player spawn.
    int helicopter = 0;            ///< A helicopter path instead, from 1.
    int helicopter_seconds = 120;  ///< A slow round, so that a thumb can hold the aim.
    std::string weather = "sunny";
    Distance distance = Distance::middle;

    int zombies = 2;  ///< Objective zombies, of which the next few are special.
    int runners = 0;
    int risers = 0;
    int riders = 0;  ///< Ride the car round its route.
    int car = 0;
    bool boat = false;  ///< One of them walks along the ferry's deck.
    int superzombie = 0;
    bool hidden = false;  ///< They start outside the first view.

    int humans = 3;  ///< Standing, of whom the first ones are the zombies' targets.
    int targets = 0;
    int crowd = 0;    ///< More humans beside the zombies' way.
    int fleeing = 0;  ///< Humans running across.
    int permitted = 1;

    int loan = -1;  ///< The weapon that a daily mission lends, and its levels of power, capacity,
    std::array<int, 4> loan_levels{2, 2, 2, 2};  ///< stability and zoom.
    int unlock = 0;
    float delay = 3;  ///< Before the first zombie walks.
    float at = 0;     ///< Its place among the region's campaign days, for its difficulty; 0 is its number.
    std::optional<int> power, reward;
    int seed = 0;
};

/// A region's file: the curves that its missions rise along, and the missions.
struct RegionRecipe {
    int region = 1;
    int days = 1;
    std::array<float, 2> power{40, 80};
    std::array<float, 2> reward{100, 200};
    std::array<float, 2> stability{0, 0};
    float zoom = 0;  ///< Asked of far missions.
    float rank = 0.5f;
    std::vector<int> seats, ferry, launch;  ///< Spawns that ride, and that no one else may use.
    std::vector<Recipe> missions;

    static RegionRecipe read(const std::filesystem::path& file);
};

}  // namespace ashfall
