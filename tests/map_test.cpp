/*
 * Surveys each map of the game for what missions need from it: spawn points on open ground, clear
 * walks, sniper stands and flights with a view, camera courses, car roads and light. open() loads
 * one region and fills the survey, the spawn list and the car that the other helpers read, so it
 * comes first in every test. Routes are lists of spawn numbers, and walls are found by casting
 * rays or boxes through the loaded map. Missions are read into the shared load_mission(), which
 * holds one at a time.
 */
#include <optional>
#include <set>

#include "campaign/map_survey.h"
#include "core/missions/map_plan.h"
#include "core/missions/mission_record.h"
#include "core/state/constants.h"
#include "core/state/game_state.h"
#include "mission/cameras/kill_cameras.h"
#include "mission/person/links.h"
#include "mission/vehicles/helicopter.h"
#include "platform/animation/path_animator.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/host/offscreen_context.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/scenery/scenery.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"
#include "support/engine_test.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {
namespace {

constexpr LayerMask walls = MapSurvey::walls;
const Vec3 knee = MapSurvey::knee;
const Vec3 chest = MapSurvey::chest;
// What a car's body fills above a road at y = -5: it rides over kerbs, not over posts or walls.
const Vec3 car_body{0, -3.9f, 0};

using Route = MapSurvey::Route;

bool is_clear(Vec3 from, Vec3 to) {
    return MapSurvey::is_clear(from, to);
}

std::vector<Vec3> steps_between(Vec3 from, Vec3 to) {
    return MapSurvey::steps_between(from, to);
}

class Maps : public EngineTest {
protected:
    static std::string map_of(int region) { return region_scene(region); }

    // Counts up from 1 and stops at the first scene that does not exist, so a new map is covered
    // as soon as it follows without a gap in the numbers.
    static std::vector<int> regions() {
        std::vector<int> built;
        for (int region = 1; scene_exists(map_of(region)); ++region) built.push_back(region);
        return built;
    }

    /// The map alone, with no mission set up in it.
    void open(int region) {
        // Replaces the survey of the region before, which is why loops over the regions can call
        // this again and again.
        survey.emplace(region);
        spawns = survey->spawns();
        // The car's master is hidden until a mission drives it, so it is looked for among all the roots.
        car = nullptr;
        for (const auto& root : engine().world().roots()) {
            if (root->name() == "CarControllerMaster") car = root.get();
        }
    }

    std::vector<Vec3> stands_at(int player_spawn) const { return survey->stands_at(player_spawn); }
    std::vector<Vec3> flight(int path) const { return survey->flight(path); }

    void expect_walkable(const Route& route) const {
        // Looks at neighbouring points two by two. A route of a single spawn has no leg and passes
        // without a check.
        for (std::size_t leg = 1; leg < route.size(); ++leg) {
            const auto hit = survey->blocker({route[leg - 1], route[leg]});
            EXPECT_FALSE(hit) << "something stands between spawns " << route[leg - 1] << " and " << route[leg]
                              << (hit ? format(": {} at {}, {}", hit->object->name(), hit->point.x,
                                               hit->point.z)
                                      : "");
        }
    }

    float share_seen(const Route& route, const std::vector<Vec3>& eyes) const {
        return survey->share_seen(route, eyes);
    }

    /// Each place takes one person at the start of a mission, which must be a spawn point of the map.
    void expect_one_person_a_place() const {
        // insert() reports false for a number already in the set, which is how two persons on one
        // place are found.
        std::set<int> taken;
        for (const int place : load_mission().person_initial_position) {
            EXPECT_LT(place, std::ssize(spawns));
            EXPECT_TRUE(taken.insert(place).second) << "two persons start at spawn " << place;
        }
    }

    /// Where one person of the mission that was read last walks, from the start to the goal.
    static Route route_of(int person) {
        Route route{load_mission().person_initial_position[person]};
        for (const int point :
             {load_mission().waypoint_intermedio_1[person], load_mission().waypoint_intermedio_2[person],
              load_mission().waypoint_intermedio_3[person],
              load_mission().person_objetive_position[person]}) {
            // A 0 means that the point is not used. A start at 12 with the points 30, 0, 0 and 45
            // gives the route 12, 30, 45.
            if (point != 0) route.push_back(point);
        }
        return route;
    }

    // Empty until open() has run, and the helpers above use it without asking.
    std::optional<MapSurvey> survey;
    std::vector<Vec3> spawns;
    // Null on a map without cars.
    Ref<Object> car;
};

TEST_F(Maps, SpawnPointsAreNumberedLevelApartAndOnOpenGround) {
    for (const int region : regions()) {
        open(region);
        // The first region needs the numbers up to 261, which routes of the example levels use.
        EXPECT_GE(spawns.size(), region == 1 ? 262u : 120u);
        for (std::size_t index = 0; index < spawns.size(); ++index) {
            SCOPED_TRACE(format("{}, spawn {}", map_of(region), index));
            const Object& spawn = find_object("spawns")->child(static_cast<int>(index));
            // Missions refer to a spawn by its place in the list, so name and index must not drift
            // apart.
            EXPECT_EQ(spawn.name(), std::to_string(index));
            EXPECT_EQ(spawn.euler(), Vec3());
            // Starts 2 above the point, so that ground lying slightly higher than the spawn is
            // still hit from above.
            const auto ground = raycast({spawns[index] + Vec3(0, 2, 0), axis::down}, 10, walls);
            // A ray that hits nothing counts as a height of 1000, which fails the comparison
            // instead of reading an empty result.
            EXPECT_NEAR(ground ? ground->point.y : 1000, spawns[index].y, 0.15f);
            // Compares with the earlier points alone, which covers every pair once.
            for (std::size_t other = 0; other < index; ++other)
                EXPECT_GE(distance(spawns[index], spawns[other]), 2.6f);
        }
    }
}

TEST_F(Maps, SnipersAndCamerasHaveRoomAndSeeMostOfTheMap) {
    for (const int region : regions()) {
        open(region);
        const int player_spawns = find_object("SpawnsPlayer")->child_count();
        EXPECT_GE(player_spawns, region == 1 ? 5 : 4);
        for (const char* name :
             {"music", "ambientfx", "CameraEditorLimits", "PathSpawnsCameras/CameraCuerda"})
            EXPECT_TRUE(find_object(name)) << name;

        std::map<std::string, std::vector<Vec3>> courses;
        for (int spawn = 0; spawn < player_spawns; ++spawn) {
            // Keeps the stands under a name for the check of the courses further down and uses
            // them here for the view.
            const std::vector<Vec3> stands = courses[format("player spawn {}", spawn)] = stands_at(spawn);
            const auto seen = std::ranges::count_if(
                spawns, [&](Vec3 place) { return is_clear(stands[stands.size() / 2], place + chest); });
            // The view is taken from the middle stand and must reach more than half of the spawns:
            // of 262 at least 132.
            EXPECT_GT(seen, std::ssize(spawns) / 2) << map_of(region) << ", player spawn " << spawn;
            EXPECT_TRUE(find_object(format("PathSpawnsCameras/PathCamera{}", spawn)));
        }
        for (const auto& fly_in : find_object("PathSpawnsCameras")->components_in_children<PathAnimator>()) {
            // Samples the camera's course at 51 places, from its start at 0 to its end at 1.
            for (int i = 0; i <= 50; ++i)
                courses[fly_in->object().name()].push_back(fly_in->position_at(static_cast<float>(i) / 50));
        }
        for (int path = 1; path <= survey->helicopter_paths(); ++path)
            courses[format("helicopter path {}", path)] = flight(path);

        for (const auto& [name, places] : courses) {
            for (std::size_t i = 1; i < places.size(); ++i) {
                // Asks in both directions, since the answer may depend on the end from which the
                // ray starts.
                EXPECT_TRUE(is_clear(places[i - 1], places[i]) && is_clear(places[i], places[i - 1]))
                    << map_of(region) << ": " << name << " is blocked at step " << i;
            }
        }
    }
}

TEST_F(Maps, BuiltInMissionsAreWalkedInTheOpenAndInSight) {
    for (const int region : regions()) {
        open(region);
        for (const std::string& file : list_assets("text/scenes", ".txt")) {
            // A name such as mission_1_2_7 falls into four parts, of which the last three are the
            // region, the type and the number.
            const std::vector<std::string> parts =
                split(std::filesystem::path(file).filename().string(), '_');
            if (parts.size() != 4 || parts[0] != "mission" || parts[1] != std::to_string(region)) continue;
            // Takes just the missions that lie in the source folder and passes over others that
            // the listing may contain.
            if (!std::filesystem::exists(source_folder() / "assets/text/scenes" / (file + ".txt"))) continue;
            SCOPED_TRACE(file);
            // Stops the test when a mission cannot be read, because everything below would look at
            // the record of another one.
            ASSERT_TRUE(load_mission().carga_mision("", region, std::stoi(parts[2]), std::stoi(parts[3])));
            EXPECT_EQ(load_mission().scenename, map_of(region));
            // A mission flown by helicopter is seen from along its flight path. Otherwise the
            // player's stands give the points of view.
            const std::vector<Vec3> eyes = load_mission().helicopter > 0
                                               ? flight(load_mission().helicopter)
                                               : stands_at(load_mission().SpawnPlayerID);
            expect_one_person_a_place();
            for (int person = 0; person < load_mission().person_count(); ++person) {
                expect_walkable(route_of(person));
                if (load_mission().is_objetive[person] == 1) {
                    // Targets alone have to be in sight, for more than 0.6 of their way. Other
                    // persons merely need a clear walk.
                    EXPECT_GT(share_seen(route_of(person), eyes), 0.6f) << "person " << person;
                }
            }
        }
    }
}

// The round in which the player walks a zombie is held in the first two regions.
TEST_F(Maps, TheZombieRoundsAreWalkedInTheOpen) {
    // Raised before the first round is read and lowered after the last, so the missions are loaded
    // under the flags of this mode.
    cinderwake().MODE_MULTIPLAYER = cinderwake().MODE_MULTIPLAYER_ISZOMBIE = true;
    for (const auto& [region, rounds] : {std::pair{1, 8}, std::pair{2, 4}}) {
        open(region);
        for (int number = 1; number <= rounds; ++number) {
            SCOPED_TRACE(format("{}, round {}", map_of(region), number));
            ASSERT_TRUE(load_mission().carga_mision("", region, 0, number));
            EXPECT_EQ(load_mission().scenename, map_of(region));
            // A round needs at least one more person besides the zombie that the player walks.
            EXPECT_GT(load_mission().person_count(), 1);
            expect_one_person_a_place();
            for (int person = 0; person < load_mission().person_count(); ++person)
                expect_walkable(route_of(person));
        }
    }
    cinderwake().MODE_MULTIPLAYER = cinderwake().MODE_MULTIPLAYER_ISZOMBIE = false;
}

TEST_F(Maps, EveryMapHasFlightsKillCamerasAPreviewAndARadarPicture) {
    for (const int region : regions()) {
        SCOPED_TRACE(map_of(region));
        open(region);
        EXPECT_GE(survey->helicopter_paths(), 3);
        EXPECT_TRUE(find_object("PathSpawnsCameras/PathCameraHelicopter"));

        // A kill camera looks at its spawn point from close by, with nothing in between.
        const Ref<TriggerBulletCam> kill_cameras = find_component<TriggerBulletCam>();
        ASSERT_TRUE(kill_cameras);
        int watched = 0;
        for (std::size_t spawn = 0; spawn < spawns.size(); ++spawn) {
            const Ref<Camera> camera = kill_cameras->CameraFromSpawn(static_cast<int>(spawn));
            // Not every spawn has a kill camera. Those without one are skipped, and the count
            // below makes sure that enough remain.
            if (!camera) continue;
            ++watched;
            const Vec3 eye = camera->object().position();
            const Vec3 target = spawns[spawn] + chest;
            EXPECT_TRUE(is_clear(eye, target)) << "the kill camera of spawn " << spawn;
            // The dot product of two unit vectors is the cosine of the angle between them, so
            // above about 0.966 the camera points less than 15 degrees past its target.
            EXPECT_GT(dot(camera->object().forward(), normalized(target - eye)), std::cos(radians(15.0f)))
                << "the kill camera of spawn " << spawn;
        }
        // Without this a map that had no kill cameras at all would pass the loop unnoticed.
        EXPECT_GE(watched, 6);

        EXPECT_TRUE(template_exists(format("Prefabs/SCENEPREVIEW{}", region)));
        // The preview has a mission entry of its own, which has to lead to the same map.
        ASSERT_TRUE(load_mission().carga_mision("", region, 99, 1));
        EXPECT_EQ(load_mission().scenename, map_of(region));

        if (region <= 4) {
            const auto radar = ObjectBuilder::build_template("Prefabs/radarcells_game");
            const Ref<Object> picture = radar->find_descendant(format("map{}", region));
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->component<Sprite>()->image(), "radar/" + map_of(region));
            EXPECT_TRUE(asset_exists(format("sprites/radar/{}.svg", map_of(region))));
        }
    }
}

TEST_F(Maps, CarsDriveOnOpenRoadsAndABoatCarriesPersons) {
    int with_cars = 0, with_boats = 0;
    for (const int region : regions()) {
        SCOPED_TRACE(map_of(region));
        open(region);
        // Counts a map once, however many of its spawns ride on something that moves.
        if (std::ranges::any_of(find_object("spawns")->children(), [](const Ref<Object>& spawn) {
                return bool(spawn->component<SpawnLinkMove>());
            }))
            ++with_boats;
        // Comes after the count of boats, so a map with boats but no cars is not lost.
        if (!car) continue;
        ++with_cars;
        for (const Ref<Object>& route : car->children()) {
            if (!route->name().starts_with("route")) continue;
            std::vector<Vec3> stops;
            // Drops the height of the stops, so that car_body alone decides how high the tested
            // box lies.
            for (const Ref<Object>& stop : route->children())
                stops.push_back(stop->position() * Vec3(1, 0, 1));
            ASSERT_GE(stops.size(), 3u) << route->name();
            for (std::size_t leg = 1; leg < stops.size(); ++leg) {
                for (const Vec3& place : steps_between(stops[leg - 1], stops[leg])) {
                    // Places the body at short steps along the leg, which also finds a wall
                    // between two stops that are clear themselves.
                    EXPECT_THAT(overlap_box(place + car_body, {1.2f, 0.8f, 1.2f}, {}, walls),
                                testing::IsEmpty())
                        << route->name() << " at " << place.x << ", " << place.z;
                }
            }
        }
    }
    // The totals are over all regions, as no single map has to offer cars or boats.
    EXPECT_GE(with_cars, 2);
    EXPECT_GE(with_boats, 1);
}

TEST_F(Maps, TheCrossroadsSuitsTheExampleLevelsAndTheTutorials) {
    open(1);
    // Pairs the places to look from with the routes to be seen from them: a fixed point, the whole
    // of flight 3, and a point 4.4 in front of or behind player spawn 4 along z.
    const std::vector<std::pair<std::vector<Vec3>, std::vector<Route>>> levels = {
        {{{6, 9.5f, -26}}, {{178, 186, 95}, {25, 40, 96, 95}, {41, 42, 95}, {219, 26, 106}}},
        {flight(3),
         {{84, 245, 83, 246, 85},
          {193, 19, 40, 261, 240},
          {228, 140, 40, 261, 240},
          {68},
          {237, 30, 238, 29},
          {225, 26, 40, 261, 240}}},
        {{find_object("SpawnsPlayer/4")->position() + Vec3(0, 0, 4.4f)},
         {{40, 111}, {21, 40, 108, 111, 25}, {260, 109, 108}, {111, 25}}},
    };
    for (const auto& [eyes, routes] : levels) {
        for (const Route& route : routes) {
            expect_walkable(route);
            // Stricter than the 0.6 asked of the built-in missions. For the route that is just
            // spawn 68 this is the one check that counts.
            EXPECT_GT(share_seen(route, eyes), 0.85f) << "the route from " << route.front();
        }
    }
    // Pins some numbers to places on the map, so that renumbering the spawns is noticed here.
    EXPECT_LT(distance(spawns[106], {0, -5, 0}), 1);
    for (const int spawn : {219, 26}) EXPECT_LT(distance(spawns[spawn], {-13, -5, 10}), 3);

    for (const Vec3& box : {Vec3(-22, 0, 11), Vec3(-17, -3, 19), Vec3(10, -4, 14.4f)}) {
        // Lets a ball of radius 0.6 fall from each point. It has to come down to the street near
        // -5 and not stay on a roof or ledge.
        const auto rest = sphere_cast({box, axis::down}, 0.6f, 10, walls);
        ASSERT_TRUE(rest);
        EXPECT_LT(rest->point.y, -4.8f);
        EXPECT_TRUE(is_clear({0, 9.5f, -26}, rest->point + knee));
    }

    // The first corner is repeated at the end, so that the leg closing the loop is tested too.
    const std::vector<Vec3> drive{{11, -4, 11}, {53, -4, 11}, {53, -4, 34}, {11, -4, 34}, {11, -4, 11}};
    for (std::size_t leg = 1; leg < drive.size(); ++leg) {
        for (const Vec3& place : steps_between(drive[leg - 1], drive[leg]))
            EXPECT_THAT(overlap_box(place, {3, 1.4f, 3}, {}, walls), testing::IsEmpty())
                << place.x << ", " << place.z;
    }
}

TEST_F(Maps, EachWeatherHasALightOfItsOwnWithSunAndShade) {
    // A small picture is enough for a mean colour. Its 160 by 90 pixels return as the divisor
    // below, so the two have to change together.
    test_host.screen = {160, 90};
    // Asked for before the first capture, which needs a context to draw into although there is no
    // window.
    OffscreenContext::shared(1, 1);
    for (const int region : regions()) {
        open(region);
        Camera& camera = create_object("eye")->add<Camera>();
        camera.object().set_position(stands_at(0).front());
        camera.object().look_at(spawns[spawns.size() / 2]);
        const Ref<Scenery> scenery = find_component<Scenery>();
        const auto mean_color = [&](const char* weather) {
            scenery->set_weather(weather);
            const Image picture = render_system().capture();
            Vec3 sum;
            // A pixel takes four bytes, of which the fourth, the alpha, is left out of the sum.
            for (std::size_t i = 0; i < picture.pixels.size(); i += 4)
                sum += Vec3(picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]);
            // Dividing by the largest byte value and the number of pixels brings each channel to a
            // mean between 0 and 1.
            return sum / (255.0f * 160 * 90);
        };
        const Vec3 night = mean_color("night");
        const Vec3 rain = mean_color("rain");
        // Measured last on purpose of order: the scenery stays sunny, and the sun and shade below
        // are read in that weather.
        const Vec3 sunny = mean_color("sunny");
        // Night is darker than rain but must not sink into black, or targets could not be made
        // out.
        EXPECT_GT(night.g, 0.12f);
        EXPECT_LT(night.g, rain.g);
        EXPECT_LT(rain.r, sunny.r);
        // Compares the share of blue to red, so night has to be cooler in tone whatever its
        // brightness.
        EXPECT_GT(night.b / night.r, sunny.b / sunny.r);

        std::set<bool> in_sun;
        for (const Vec3& spawn : spawns) in_sun.insert(scenery->light_at(spawn + chest).sun > 0.5f);
        // The set holds both true and false only if some spawns stand in the sun and others in the
        // shade.
        EXPECT_EQ(in_sun.size(), 2u);
    }
}

}  // namespace
}  // namespace ashfall
