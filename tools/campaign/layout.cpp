/*
 * Chooses who stands where in a mission, and how the zombies walk, from a map survey and a recipe.
 * The constructor does all the work: it finds the usable spawns, then places one group after
 * another, each checked against those already there. Places are spawn indices, and a route is a
 * list of them. All chance comes from one seeded generator, so the order of draws is part of the
 * result. When a required person finds no place, a LayoutError ends the attempt.
 */
#include "campaign/layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/base/text.h"

namespace ashfall {
namespace {

/// Beyond the danger marker's reach of 6.3: nobody starts this close to a zombie.
constexpr float reach = 7.5f;
/// How far a zombie's way keeps from humans who are not its target, so that it bites none on the way.
constexpr float passing = 2.5f;
/// Of a zombie's way, this share at least is in sight: the more from a helicopter, which is not always there.
constexpr float least_seen = 0.85f;
constexpr float least_seen_flying = 0.92f;
/// Starts tried for each zombie, and twice as many pairs of places for each fleeing human.
constexpr int tries = 80;

// Height is ignored, here and in all the distances built on it.
float flat_distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Projects the point onto the line and clamps to the ends. For a point at x 3, z 4 and a segment
// from the origin to x 10, t is 0.3 and the distance 4. A segment without length counts as a
// point.
float from_segment(Vec3 point, Vec3 a, Vec3 b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float length2 = dx * dx + dz * dz;
    const float t =
        length2 == 0 ? 0 : std::clamp(((point.x - a.x) * dx + (point.z - a.z) * dz) / length2, 0.0f, 1.0f);
    return flat_distance(point, {a.x + t * dx, 0, a.z + t * dz});
}

float between_segments(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return std::min(
        {from_segment(a, c, d), from_segment(b, c, d), from_segment(c, a, b), from_segment(d, a, b)});
}

// Wrapping the difference gives the shorter way round: bearings of 170 and -170 are 20 apart, not
// 340.
float degrees_between(Vec3 from, Vec3 a, Vec3 b) {
    const float one = std::atan2(a.x - from.x, a.z - from.z), other = std::atan2(b.x - from.x, b.z - from.z);
    const float turn = std::abs(std::remainder(one - other, 2 * std::numbers::pi_v<float>));
    return turn * 180 / std::numbers::pi_v<float>;
}

// 0 points along z and 90 along x, in whole degrees. Negative angles are turned round, so -90
// becomes 270.
float heading_towards(Vec3 from, Vec3 to) {
    const float degrees = std::atan2(to.x - from.x, to.z - from.z) * 180 / std::numbers::pi_v<float>;
    return std::round(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

// The seed is put together from the recipe: region 2, type 3, number 4 and seed 1 give 203041.
// Another seed thus gives another layout for the same mission.
Layout::Layout(const MapSurvey& map, const RegionRecipe& region, const Recipe& recipe)
    : map_(map),
      region_(region),
      recipe_(recipe),
      dice_(static_cast<unsigned>(region.region * 100000 + recipe.type * 1000 + recipe.number * 10 +
                                  recipe.seed)) {
    const float at = recipe.at > 0 ? recipe.at : static_cast<float>(recipe.number);
    // Runs from 0 on the first day to 1 on the last: with 11 days, day 6 gives 0.5. The inner
    // maximum avoids dividing by zero in a region of one day.
    progress_ = std::clamp((at - 1) / static_cast<float>(std::max(region.days - 1, 1)), 0.0f, 1.0f);

    if (recipe.helicopter > 0) {
        const std::vector<Vec3> flight = map.flight(recipe.helicopter);
        // Every second point of the flight is enough for sight tests, while the middle is the mean
        // of all its points.
        for (std::size_t i = 0; i < flight.size(); i += 2) view_.eyes.push_back(flight[i]);
        view_.middle =
            std::accumulate(flight.begin(), flight.end(), Vec3()) / static_cast<float>(flight.size());
    } else {
        view_.eyes = map.stands_at(recipe.view);
        view_.middle = view_.eyes[view_.eyes.size() / 2];
    }

    const std::vector<Vec3> glances{view_.eyes.front(), view_.middle, view_.eyes.back()};
    // Spawn 0 is never used, which is why later loops and draws start at 1. Seats, ferry and
    // launch are left to place_riders() and place_boat(). The list keeps one entry per spawn, so
    // both share an index.
    for (int spawn = 0; spawn < std::ssize(map.spawns()); ++spawn) {
        const bool rides = std::ranges::count(region.seats, spawn) + std::ranges::count(region.ferry, spawn) +
                               std::ranges::count(region.launch, spawn) >
                           0;
        usable_.push_back(spawn > 0 && !rides && map.is_seen(spawn, glances));
    }

    // The order matters: humans supply the targets, riders and boat come before the walkers who
    // must keep away from them, and the crowd needs the zombies' routes.
    place_humans();
    place_riders();
    place_boat();
    place_zombies();
    place_crowd();
    place_fleeing();
}

// Usable spawns within a band around the middle of the view. From a helicopter the band is wide
// open, and the recipe's distance has no effect.
std::vector<int> Layout::candidates(Distance distance) const {
    const auto [low, high] = recipe_.helicopter > 0       ? std::pair(0.0f, 1000.0f)
                             : distance == Distance::near ? std::pair(10.0f, 32.0f)
                             : distance == Distance::far  ? std::pair(34.0f, 75.0f)
                                                          : std::pair(16.0f, 48.0f);
    std::vector<int> found;
    for (int spawn = 0; spawn < std::ssize(usable_); ++spawn) {
        const float away = flat_distance(map_.spawns()[static_cast<std::size_t>(spawn)], view_.middle);
        if (usable_[static_cast<std::size_t>(spawn)] && away >= low && away <= high) found.push_back(spawn);
    }
    return found;
}

// The two margins apply to where humans (kind 0) and all others start. A gap equal to the margin
// is enough, and a margin of 0 turns that test off.
bool Layout::is_free(int spawn, float from_humans, float from_zombies) const {
    const Vec3 place = map_.spawns().at(static_cast<std::size_t>(spawn));
    return std::ranges::none_of(persons_, [&](const Placed& person) {
        const float gap = flat_distance(place, map_.spawns().at(static_cast<std::size_t>(person.start)));
        return gap < (person.kind == 0 ? from_humans : from_zombies);
    });
}

// Tests each leg against where the humans start. Whoever stands at the route's end is its target
// and is left out. The route must not be empty.
bool Layout::keeps_clear(const MapSurvey::Route& route, float margin) const {
    for (const Placed& person : persons_) {
        if (person.kind != 0 || person.start == route.back()) continue;
        const Vec3 place = map_.spawns().at(static_cast<std::size_t>(person.start));
        for (std::size_t leg = 1; leg < route.size(); ++leg) {
            if (from_segment(place, map_.spawns().at(static_cast<std::size_t>(route[leg - 1])),
                             map_.spawns().at(static_cast<std::size_t>(route[leg]))) < margin)
                return false;
        }
    }
    return true;
}

float Layout::length_of(const MapSurvey::Route& route) const {
    float length = 0;
    for (std::size_t leg = 1; leg < route.size(); ++leg)
        length += flat_distance(map_.spawns().at(static_cast<std::size_t>(route[leg - 1])),
                                map_.spawns().at(static_cast<std::size_t>(route[leg])));
    return length;
}

// The list must not be empty, or the remainder would divide by zero; place_crowd() checks this
// first.
int Layout::pick(const std::vector<int>& from) {
    return from.at(dice_() % from.size());
}

// Takes one draw and can return both ends: from 2.5 to 5.5, a draw of 500 gives 4.
float Layout::between(float low, float high) {
    return low + (high - low) * static_cast<float>(dice_() % 1001) / 1000;
}

// Gives 2 to 19.
int Layout::ordinary_body() {
    return 2 + static_cast<int>(dice_() % 18);
}

void Layout::place_humans() {
    // Riders are placed later, so is_free() cannot see them yet. Their spots are gathered here to
    // keep the humans out of reach of them.
    std::vector<int> riding(
        region_.seats.begin(),
        region_.seats.begin() + std::min<std::ptrdiff_t>(recipe_.riders, std::ssize(region_.seats)));
    if (recipe_.boat && !region_.ferry.empty()) riding.push_back(region_.ferry.front());
    std::vector<int> places = candidates(recipe_.distance);
    std::ranges::shuffle(places, dice_);
    for (const int spawn : places) {
        if (std::ssize(targets_) == recipe_.humans) break;
        const Vec3 place = map_.spawns()[static_cast<std::size_t>(spawn)];
        const bool near_a_rider = std::ranges::any_of(riding, [&](int seat) {
            return flat_distance(place, map_.spawns().at(static_cast<std::size_t>(seat))) < reach;
        });
        if (near_a_rider || !is_free(spawn, 4, 0)) continue;
        // Headings are multiples of 10 from 10 to 350. The braces are evaluated in order, so the
        // heading is drawn before the body.
        persons_.push_back({.start = spawn,
                            .heading = 10.0f * static_cast<float>(1 + dice_() % 35),
                            .body = ordinary_body()});
        targets_.push_back(spawn);
    }
    if (std::ssize(targets_) < recipe_.humans) throw LayoutError("too few places for the humans");
    // Without a number in the recipe, each zombie gets its own target as far as the humans go
    // round: 3 zombies and 5 humans make 3 targets. The places were shuffled, so keeping the first
    // ones is a random choice.
    const int wanted = recipe_.targets > 0 ? recipe_.targets : std::min(recipe_.zombies, recipe_.humans);
    targets_.resize(static_cast<std::size_t>(std::clamp(wanted, 1, recipe_.humans)));
}

// Adds a zombie that follows the route, or one that stays put if the route is empty. Callers
// finish with the returned reference before they add anyone else.
Placed& Layout::add_zombie(int start, const MapSurvey::Route& route, float speed) {
    Placed& zombie = persons_.emplace_back();
    zombie.start = start;
    zombie.kind = 2;
    zombie.objective = true;
    zombie.body = ordinary_body();
    zombie.speed = std::round(speed * 100) / 100;
    if (route.size() > 1) {
        // Only the stops between start and target become waypoints; at() throws if there are more
        // than fit.
        for (std::size_t i = 1; i + 1 < route.size(); ++i) zombie.waypoints.at(i - 1) = route[i];
        zombie.target = route.back();
        zombie.heading = heading_towards(map_.spawns().at(static_cast<std::size_t>(start)),
                                         map_.spawns().at(static_cast<std::size_t>(route[1])));
        zombie.walk = std::round(next_walk_ * 10) / 10;
        // Zombies set off one after another. The pause is 2.5 to 5.5 at first and shrinks to
        // between 1 and 4 on the last day.
        next_walk_ += between(2.5f, 5.5f) - 1.5f * progress_;
        zombie_routes_.push_back(route);
    } else {
        zombie.heading = 90;
    }
    return zombie;
}

// Riders have no route, so they neither delay the next walker nor attract the crowd.
void Layout::place_riders() {
    if (recipe_.riders > std::ssize(region_.seats)) throw LayoutError("the car has fewer seats");
    for (int seat = 0; seat < recipe_.riders; ++seat)
        add_zombie(region_.seats[static_cast<std::size_t>(seat)], {}, 0);
}

void Layout::place_boat() {
    if (!recipe_.boat) return;
    if (region_.ferry.size() < 3 || region_.launch.empty())
        throw LayoutError("the map has no ferry and launch");
    // The bow is within reach of the stern, so the one on the ferry walks an empty deck, while a survivor
    // rides the launch across the basin from it.
    persons_.push_back({.start = region_.launch.front(), .heading = 90, .body = ordinary_body()});
    // Only ever moves the start later, never earlier.
    next_walk_ = std::max(next_walk_, recipe_.delay);
    add_zombie(region_.ferry.front(), {region_.ferry.front(), region_.ferry.back()}, 0.3f);
}

void Layout::place_zombies() {
    // The helicopter's fly-in takes a while longer.
    next_walk_ = std::max(next_walk_, recipe_.delay + (recipe_.helicopter > 0 ? 6.0f : 0.0f));
    // The recipe's number of zombies includes the riders and the one on the ferry.
    const int walking = recipe_.zombies - recipe_.riders - (recipe_.boat ? 1 : 0);
    // The mean place of the targets, needed for the `hidden` test below.
    Vec3 look;
    for (const int target : targets_) look += map_.spawns().at(static_cast<std::size_t>(target));
    look /= static_cast<float>(targets_.size());

    for (int index = 0; index < walking; ++index) {
        // The index decides the kind: first the superzombie, then runners, risers and plain
        // walkers. With a superzombie, 2 runners and 1 riser, 5 zombies are super, runner, runner,
        // riser, walker.
        const bool is_super = recipe_.superzombie > 0 && index == 0;
        const int first_runner = recipe_.superzombie > 0 ? 1 : 0;
        const bool runs = !is_super && index >= first_runner && index < first_runner + recipe_.runners;
        const bool rises = !is_super && !runs && index < first_runner + recipe_.runners + recipe_.risers;
        // The least and greatest distance between start and target. Faster kinds start further off
        // and risers closer.
        const auto [low, high] = is_super ? std::pair(16.0f, 30.0f)
                                 : runs   ? std::pair(20.0f, 36.0f)
                                 : rises  ? std::pair(7.5f, 15.0f)
                                          : std::pair(10.0f, 24.0f);
        // Targets are dealt out in turn: with two of them, zombies 0, 2 and 4 share the first.
        const int target = targets_.at(static_cast<std::size_t>(index) % targets_.size());
        const Vec3 goal = map_.spawns().at(static_cast<std::size_t>(target));

        std::vector<int> starts;
        for (int spawn = 1; spawn < std::ssize(usable_); ++spawn) {
            const Vec3 place = map_.spawns()[static_cast<std::size_t>(spawn)];
            const float gap = flat_distance(place, goal);
            if (!usable_[static_cast<std::size_t>(spawn)] || gap < low || gap > high ||
                !is_free(spawn, reach, 3))
                continue;
            // A hidden zombie starts at least 25 degrees to the side of the targets, seen from the
            // middle of the view.
            if (recipe_.hidden && degrees_between(view_.middle, place, look) < 25) continue;
            starts.push_back(spawn);
        }
        std::ranges::shuffle(starts, dice_);
        if (starts.size() > tries) starts.resize(tries);

        MapSurvey::Route chosen;
        for (const int start : starts) {
            // The straight way is tried first, then up to six with one random stop. A draw that
            // hits an unusable spawn is dropped, not repeated.
            std::vector<MapSurvey::Route> ways{{start, target}};
            for (int detour = 0; detour < 6; ++detour) {
                const int through = 1 + static_cast<int>(dice_() % (map_.spawns().size() - 1));
                if (usable_[static_cast<std::size_t>(through)]) ways.push_back({start, through, target});
            }
            for (const MapSurvey::Route& way : ways) {
                // Detours may add up to 40 percent to the greatest distance: 33.6 for a walker.
                // The sight test comes after these, so ways that fail here are never sent to it.
                if (length_of(way) > high * 1.4f || !map_.is_walkable(way) || !keeps_clear(way, passing))
                    continue;
                if (map_.share_seen(way, view_.eyes) <
                    (recipe_.helicopter > 0 ? least_seen_flying : least_seen))
                    continue;
                // The first way that passes is taken, with no search for a better one.
                chosen = way;
                break;
            }
            if (!chosen.empty()) break;
        }
        if (chosen.empty()) throw LayoutError(format("no way in sight for zombie {}", index + 1));

        // From a helicopter the sniper sees each place only part of the time.
        const float pace = recipe_.helicopter > 0 ? 0.45f : 1;
        // Drawn for every zombie, even those that do not use it, so removing the draw for some
        // kinds would change all that follows. On the last day a walker reaches 0.8 to 0.95 before
        // the pace is applied.
        const float walker = between(0.45f, 0.6f) + 0.35f * progress_;
        Placed& zombie = add_zombie(chosen.front(), chosen,
                                    pace * (is_super ? between(0.45f, 0.6f) + 0.15f * progress_
                                            : runs   ? between(1.7f, 2.3f)
                                                     : walker));
        // Replaces the body that add_zombie() drew.
        if (is_super) zombie.body = recipe_.superzombie;
        if (rises) {
            // Risers alternate between the two kinds by index and keep a walker's speed.
            zombie.kind = index % 2 == 0 ? 4 : 3;
            zombie.rise = std::round(between(2, 5) * 10) / 10;
        }
    }
}

// Bystanders who are nobody's target. The list of places is built anew for each, because the last
// one placed takes up room.
void Layout::place_crowd() {
    for (int count = 0; count < recipe_.crowd; ++count) {
        std::vector<int> places;
        for (int spawn = 1; spawn < std::ssize(usable_); ++spawn) {
            if (!usable_[static_cast<std::size_t>(spawn)] || !is_free(spawn, 3, reach)) continue;
            const Vec3 place = map_.spawns()[static_cast<std::size_t>(spawn)];
            // Stays at 1000 when there are no routes, so no place passes and a wanted crowd ends
            // in an error.
            float nearest = 1000;
            for (const MapSurvey::Route& route : zombie_routes_) {
                for (std::size_t leg = 1; leg < route.size(); ++leg)
                    nearest = std::min(
                        nearest,
                        from_segment(place, map_.spawns().at(static_cast<std::size_t>(route[leg - 1])),
                                     map_.spawns().at(static_cast<std::size_t>(route[leg]))));
            }
            // Near enough to a zombie's way to matter, but at least 3 from it, so that the
            // clearance kept for other humans still holds.
            if (nearest >= passing + 0.5f && nearest <= 9) places.push_back(spawn);
        }
        if (places.empty()) throw LayoutError("no room for the crowd");
        persons_.push_back({.start = pick(places),
                            .heading = 10.0f * static_cast<float>(1 + dice_() % 35),
                            .body = ordinary_body()});
    }
}

// Draws random pairs of start and goal until one passes every test. A rejected pair uses up one of
// the 160 attempts.
void Layout::place_fleeing() {
    for (int count = 0; count < recipe_.fleeing; ++count) {
        bool placed = false;
        for (int attempt = 0; attempt < tries * 2 && !placed; ++attempt) {
            const int start = 1 + static_cast<int>(dice_() % (usable_.size() - 1));
            const int goal = 1 + static_cast<int>(dice_() % (usable_.size() - 1));
            if (!usable_[static_cast<std::size_t>(start)] || !usable_[static_cast<std::size_t>(goal)] ||
                !is_free(start, 3, reach) || !is_free(goal, 3, reach))
                continue;
            const Vec3 from = map_.spawns()[static_cast<std::size_t>(start)],
                       to = map_.spawns()[static_cast<std::size_t>(goal)];
            // The lower limit also rules out a goal equal to the start.
            if (const float run = flat_distance(from, to); run < 16 || run > 36) continue;
            const bool crosses = std::ranges::any_of(zombie_routes_, [&](const MapSurvey::Route& route) {
                for (std::size_t leg = 1; leg < route.size(); ++leg) {
                    if (between_segments(from, to, map_.spawns().at(static_cast<std::size_t>(route[leg - 1])),
                                         map_.spawns().at(static_cast<std::size_t>(route[leg]))) < 3.5f)
                        return true;
                }
                return false;
            });
            if (crosses || !map_.is_walkable({start, goal}) || !keeps_clear({start, goal}, passing)) continue;
            // Half the way in sight is enough here, less than a zombie's route needs.
            if (map_.share_seen({start, goal}, view_.eyes) < 0.5f) continue;
            // The time to set off is drawn on its own, from 1 to 4, and does not join the queue
            // kept in next_walk_.
            persons_.push_back({.start = start,
                                .target = goal,
                                .heading = heading_towards(from, to),
                                .body = ordinary_body(),
                                .speed = std::round(between(2.6f, 3.4f) * 10) / 10,
                                .walk = std::round(between(1, 4) * 10) / 10});
            placed = true;
        }
        if (!placed) throw LayoutError("no way across for a fleeing human");
    }
}

}  // namespace ashfall
