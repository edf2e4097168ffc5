#include <optional>
#include <set>

#include "campaign/map_survey.h"
#include "core/missions/map_plan.h"
#include "core/missions/mission_record.h"
#include "core/state/constants.h"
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
#include "platform/scene/world.h"
#include "support/engine_test.h"
#include "weapon/controller/player_spawn.h"

namespace ashfall {
namespace {

constexpr LayerMask walls = MapSurvey::walls;
const Vec3 knee = MapSurvey::knee;
const Vec3 chest = MapSurvey::chest;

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

    static std::vector<int> regions() {
        std::vector<int> built;
        for (int region = 1; scene_exists(map_of(region)); ++region) built.push_back(region);
        return built;
    }

    /// The map alone, with no mission set up in it.
    void open(int region) {
        survey.emplace(region);
        spawns = survey->spawns();
    }

    std::vector<Vec3> stands_at(int player_spawn) const { return survey->stands_at(player_spawn); }
    std::vector<Vec3> flight(int path) const { return survey->flight(path); }

    void expect_walkable(const Route& route) const {
        for (std::size_t leg = 1; leg < route.size(); ++leg) {
            EXPECT_TRUE(survey->is_walkable({route[leg - 1], route[leg]}))
                << "something stands between spawns " << route[leg - 1] << " and " << route[leg];
        }
    }

    float share_seen(const Route& route, const std::vector<Vec3>& eyes) const {
        return survey->share_seen(route, eyes);
    }

    std::optional<MapSurvey> survey;
    std::vector<Vec3> spawns;
};

TEST_F(Maps, SpawnPointsAreNumberedLevelApartAndOnOpenGround) {
    for (const int region : regions()) {
        open(region);
        EXPECT_GE(spawns.size(), region == 1 ? 262u : 120u);
        for (std::size_t index = 0; index < spawns.size(); ++index) {
            SCOPED_TRACE(format("{}, spawn {}", map_of(region), index));
            const Object& spawn = find_object("spawns")->child(static_cast<int>(index));
            EXPECT_EQ(spawn.name(), std::to_string(index));
            EXPECT_EQ(spawn.euler(), Vec3());
            const auto ground = raycast({spawns[index] + Vec3(0, 2, 0), axis::down}, 10, walls);
            EXPECT_NEAR(ground ? ground->point.y : 1000, spawns[index].y, 0.15f);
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
            const std::vector<Vec3> stands = courses[format("player spawn {}", spawn)] = stands_at(spawn);
            const auto seen = std::ranges::count_if(
                spawns, [&](Vec3 place) { return is_clear(stands[stands.size() / 2], place + chest); });
            EXPECT_GT(seen, std::ssize(spawns) / 2) << map_of(region) << ", player spawn " << spawn;
            EXPECT_TRUE(find_object(format("PathSpawnsCameras/PathCamera{}", spawn)));
        }
        for (const auto& fly_in : find_object("PathSpawnsCameras")->components_in_children<PathAnimator>()) {
            for (int i = 0; i <= 50; ++i)
                courses[fly_in->object().name()].push_back(fly_in->position_at(static_cast<float>(i) / 50));
        }
        for (int path = 1; path <= survey->helicopter_paths(); ++path)
            courses[format("helicopter path {}", path)] = flight(path);

        for (const auto& [name, places] : courses) {
            for (std::size_t i = 1; i < places.size(); ++i) {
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
            const std::vector<std::string> parts =
                split(std::filesystem::path(file).filename().string(), '_');
            if (parts.size() != 4 || parts[0] != "mission" || parts[1] != std::to_string(region)) continue;
            if (!std::filesystem::exists(source_folder() / "assets/text/scenes" / (file + ".txt"))) continue;
            SCOPED_TRACE(file);
            ASSERT_TRUE(LoadMission::carga_mision("", region, std::stoi(parts[2]), std::stoi(parts[3])));
            const std::vector<Vec3> eyes = LoadMission::helicopter > 0
                                               ? flight(LoadMission::helicopter)
                                               : stands_at(LoadMission::SpawnPlayerID);
            for (int person = 0; person < LoadMission::person_count(); ++person) {
                Route route{LoadMission::person_initial_position[person]};
                for (const int point :
                     {LoadMission::waypoint_intermedio_1[person], LoadMission::waypoint_intermedio_2[person],
                      LoadMission::waypoint_intermedio_3[person],
                      LoadMission::person_objetive_position[person]}) {
                    if (point != 0) route.push_back(point);
                }
                expect_walkable(route);
                if (LoadMission::is_objetive[person] == 1) {
                    EXPECT_GT(share_seen(route, eyes), 0.6f) << "person " << person;
                }
            }
        }
    }
}

TEST_F(Maps, TheCrossroadsSuitsTheExampleLevelsAndTheTutorials) {
    open(1);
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
            EXPECT_GT(share_seen(route, eyes), 0.85f) << "the route from " << route.front();
        }
    }
    EXPECT_LT(distance(spawns[106], {0, -5, 0}), 1);
    for (const int spawn : {219, 26}) EXPECT_LT(distance(spawns[spawn], {-13, -5, 10}), 3);

    for (const Vec3& box : {Vec3(-22, 0, 11), Vec3(-17, -3, 19), Vec3(10, -4, 14.4f)}) {
        const auto rest = sphere_cast({box, axis::down}, 0.6f, 10, walls);
        ASSERT_TRUE(rest);
        EXPECT_LT(rest->point.y, -4.8f);
        EXPECT_TRUE(is_clear({0, 9.5f, -26}, rest->point + knee));
    }

    const std::vector<Vec3> drive{{11, -4, 11}, {53, -4, 11}, {53, -4, 34}, {11, -4, 34}, {11, -4, 11}};
    for (std::size_t leg = 1; leg < drive.size(); ++leg) {
        for (const Vec3& place : steps_between(drive[leg - 1], drive[leg]))
            EXPECT_THAT(overlap_box(place, {3, 1.4f, 3}, {}, walls), testing::IsEmpty())
                << place.x << ", " << place.z;
    }
}

TEST_F(Maps, EachWeatherHasALightOfItsOwnWithSunAndShade) {
    test_host.screen = {160, 90};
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
            for (std::size_t i = 0; i < picture.pixels.size(); i += 4)
                sum += Vec3(picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]);
            return sum / (255.0f * 160 * 90);
        };
        const Vec3 night = mean_color("night");
        const Vec3 rain = mean_color("rain");
        const Vec3 sunny = mean_color("sunny");
        EXPECT_GT(night.g, 0.12f);
        EXPECT_LT(night.g, rain.g);
        EXPECT_LT(rain.r, sunny.r);
        EXPECT_GT(night.b / night.r, sunny.b / sunny.r);

        std::set<bool> in_sun;
        for (const Vec3& spawn : spawns) in_sun.insert(scenery->light_at(spawn + chest).sun > 0.5f);
        EXPECT_EQ(in_sun.size(), 2u);
    }
}

}  // namespace
}  // namespace ashfall
