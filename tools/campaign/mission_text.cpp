/*
 * Writes one mission as text, with names and values parted by semicolons: its demands and reward,
 * its goal and setting, the view with a lent weapon if there is one, then a line for each person.
 * Reward, power and stability come from the region's curves at the layout's progress, though a
 * recipe may fix the first two and a lent weapon changes the last two.
 */
#include "campaign/mission_text.h"

#include <cmath>

#include "core/missions/map_plan.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/text.h"

namespace ashfall {
namespace {

/// Party and helicopter specials are played with the secondary weapon, and their zombies take twice
/// the damage: they ask for about what the secondaries of the region have.
constexpr float secondary_share = 0.7f;

float along(const std::array<float, 2>& curve, float progress) {
    return curve[0] + (curve[1] - curve[0]) * progress;
}

int rounded_to(float value, int step) {
    // Halves go away from zero: in steps of 5, 112 gives 110 and 112.5 gives 115.
    return static_cast<int>(std::lround(value / static_cast<float>(step))) * step;
}

bool plays_secondary(const Recipe& recipe) {
    return recipe.type == 3 && (recipe.helicopter > 0 || recipe.zombies > 2);
}

float loan_power(const Recipe& recipe) {
    const auto id = static_cast<std::size_t>(recipe.loan);
    const float base = weapons_manager().damageShoot[id], best = weapons_manager().damageShoot_max[id];
    // Level 0 gives the base and level 4 the best: from 40 to 80, level 1 gives 50.
    return base + (best - base) * static_cast<float>(recipe.loan_levels[0]) / 4;
}

// The first rule that fits wins: a power set in the recipe is returned unrounded, then comes the
// lent weapon's own, then the region's curve.
int power_of(const RegionRecipe& region, const Recipe& recipe, float progress) {
    if (recipe.power) return *recipe.power;
    if (recipe.loan >= 0) return rounded_to(loan_power(recipe), 5);
    float power = along(region.power, progress);
    if (plays_secondary(recipe)) power *= secondary_share;
    // Loading a special mission adds half its number to what it asks.
    if (recipe.type == 3) power -= static_cast<float>(recipe.number) * 0.5f;
    // With the curve at 100, special number 6 played with the secondary comes to 70, then 67, and
    // is written as 65.
    return rounded_to(power, 5);
}

int reward_of(const RegionRecipe& region, const Recipe& recipe, float progress) {
    if (recipe.reward) return *recipe.reward;
    // The type is the index, so one outside 0 to 4 throws. With the curve at 90, type 3 gives 108,
    // written as 110.
    constexpr std::array<float, 5> by_type{1, 1, 1.5f, 1.2f, 1.3f};
    return rounded_to(along(region.reward, progress) * by_type.at(static_cast<std::size_t>(recipe.type)), 5);
}

std::string description_of(const Recipe& recipe) {
    // The first match names the text, so the order matters: riders and five zombies together give
    // car, not pack.
    const char* key = recipe.loan >= 0         ? "loan"
                      : recipe.superzombie > 0 ? "superzombie"
                      : recipe.riders > 0      ? "car"
                      : recipe.boat            ? "boat"
                      : recipe.helicopter > 0  ? "helicopter"
                      : recipe.hidden          ? "hidden"
                      : recipe.crowd > 0       ? "lone"
                      : recipe.fleeing > 0     ? "fleeing"
                      : recipe.risers > 0      ? "risers"
                      : recipe.runners > 0     ? "runners"
                      : recipe.zombies >= 5    ? "pack"
                      : recipe.humans > 3      ? "sides"
                                               : "cover";
    return format("mission_text_{}", key);
}

/// The view turns from the player spawn towards the persons.
std::pair<float, float> rotation_towards(const Layout& layout, const MapSurvey& map) {
    Vec3 middle;
    for (const Placed& person : layout.persons())
        middle += map.spawns().at(static_cast<std::size_t>(person.start));
    // The mean takes in humans too, and needs at least one person.
    middle /= static_cast<float>(layout.persons().size());
    const Vec3 eye = layout.viewpoint().eyes.at(layout.viewpoint().eyes.size() / 2);
    // Yaw is 0 towards positive z and 90 towards positive x. Pitch is positive looking down:
    // persons 10 away and 10 below give 45.
    const float yaw = std::atan2(middle.x - eye.x, middle.z - eye.z) * 180 / std::numbers::pi_v<float>;
    const float pitch = std::atan2(eye.y - middle.y, std::hypot(middle.x - eye.x, middle.z - eye.z)) * 180 /
                        std::numbers::pi_v<float>;
    return {std::round(pitch), std::round(yaw < 0 ? yaw + 360 : yaw)};
}

}  // namespace

std::string mission_text(const RegionRecipe& region, const Recipe& recipe, const Layout& layout,
                         const MapSurvey& map) {
    const float progress = layout.progress();
    int zombies = 0;
    // Counted from the persons placed, not from the recipe, so the goal agrees with the isobjetive
    // marks written below.
    for (const Placed& person : layout.persons()) zombies += person.objective ? 1 : 0;
    const bool far = recipe.distance == Distance::far;

    // A lent weapon asks for no stability or zoom; otherwise zoom is asked only at far distance.
    std::string text = format(
        "id;{0};type;{1};{2};{3};reward;{4};rec_power;{5};rec_stability;{6};rec_zoom;{7};rec_capacity;0;"
        "rec_infrared;0;rank;{8};rec_obligatorio;0\n",
        region.region, recipe.type, recipe.number, description_of(recipe),
        reward_of(region, recipe, progress), power_of(region, recipe, progress),
        recipe.loan >= 0 ? 0 : rounded_to(along(region.stability, progress), 1),
        far && recipe.loan < 0 ? region.zoom : 0.0f, recipe.type == 2 ? region.rank + 0.2f : region.rank);

    text += format(
        "zombies_objetive;{};humans_permitted;{};unlock_nexttype;{};unlocknxtmap;0;scenename;{};weather;{};"
        "helicopter;{};helicopterTime;{}",
        zombies, recipe.permitted, recipe.unlock, region_scene(region.region), recipe.weather,
        recipe.helicopter, recipe.helicopter > 0 ? recipe.helicopter_seconds : 0);
    text += recipe.car > 0 ? format(";car;{}\n", recipe.car) : "\n";

    // A helicopter mission starts with a fixed view, wherever the persons stand.
    const auto [pitch, yaw] = recipe.helicopter > 0 ? std::pair(25.0f, 0.0f) : rotation_towards(layout, map);
    text += format("posOffset;0;rotation;{};{};0;posplayerid;{}", pitch, yaw, recipe.view);
    if (recipe.loan >= 0) {
        const auto& levels = recipe.loan_levels;
        text += format(";armacedida;{};powerstatus;{};capacitystatus;{};stabilistatus;{};zoomstatus;{}",
                       recipe.loan, levels[0], levels[1], levels[2], levels[3]);
    }

    // The view line is still open here, with or without the loan fields, so each person begins
    // with the line break and the return closes the last line.
    for (const Placed& person : layout.persons()) {
        text += format(
            "\ninitialpositionid;{};objetiveposition;{};intermedio_points;{};{};{};initial_rotation;{};"
            "typehuman;{};"
            "isobjetive;{};initial_animation;0;body;{};initial_speed;{};startUp;{};starttowalk;{};waittimes;"
            "0;0;0",
            person.start, person.target, person.waypoints[0], person.waypoints[1], person.waypoints[2],
            person.heading, person.kind, person.objective ? 1 : 0, person.body, person.speed, person.rise,
            person.walk);
    }
    return text + "\n";
}

}  // namespace ashfall
