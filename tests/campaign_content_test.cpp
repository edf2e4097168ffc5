/*
 * Checks the shipped mission files by counting and loading them, then walks through the campaign's
 * economy day by day. The tests loop over the regions of one expected table, and those that look
 * inside a mission load it into the shared load_mission() record, so its fields must be read
 * before the next load replaces them. The last test carries a purse and a list of owned weapons
 * from region to region, and takes prices and stats from weapons_manager(), which the fixture
 * fills beforehand.
 */
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/missions/map_plan.h"
#include "core/missions/mission_record.h"
#include "core/state/constants.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

// Because files are numbered from 1 without gaps, days is both the number of campaign files and
// the number of the region's last day.
struct Table {
    int days;
    // Body numbers in the order of the superzombie missions. The size is also the expected count
    // of those missions, so region 5 with {27, 34} must have exactly two. Over the whole table
    // each body from 21 to 38 appears once.
    std::vector<int> superzombies;
};

/// What each region's campaign holds: its days, and the superzombies of its superzombie days in order.
/// Every region also has 8 special missions and 4 daily ones.
const std::map<int, Table> campaign{
    {1, {25, {21, 25, 22, 24}}}, {2, {30, {26, 29, 28, 30}}}, {3, {30, {23, 32, 33, 36}}},
    {4, {25, {35, 31, 37, 38}}}, {5, {20, {27, 34}}},
};
constexpr int specials = 8;
constexpr int dailies = 4;
/// The danger marker's reach, squared: a human who starts within it is bitten before anyone can help.
constexpr float reach_squared = 40;

/// The missions as the game ships them, without the fixtures of the other tests.
class CampaignContent : public EngineTest {
protected:
    // The folders are set before the weapons are loaded, so that anything the loading reads from
    // the assets comes from the built-in ones.
    CampaignContent() {
        set_asset_folders(built_in_asset_folders());
        weapons_manager().Load_armas();
    }

    // Counts up from mission 1 and stops at the first number with no file, so a gap hides what
    // follows it: with files 1, 2 and 4 the result is 2.
    static int count_of(int region, int type) {
        const auto folder = source_folder() / format("assets/text/scenes/{}/{}", region, type);
        int count = 0;
        while (std::filesystem::exists(folder / format("mission_{}_{}_{}.txt", region, type, count + 1)))
            ++count;
        return count;
    }

    // Counts the folder's entries whatever their names, and gives 0 for a missing folder, on which
    // the iterator would throw. With files 1, 2 and 4 the result is 3, so comparing it with
    // count_of() reveals gaps and stray files.
    static int files_in(int region, int type) {
        const auto folder = source_folder() / format("assets/text/scenes/{}/{}", region, type);
        return std::filesystem::exists(folder)
                   ? static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}))
                   : 0;
    }

    // A failed ASSERT_TRUE returns from this helper only. The calling test goes on with whatever
    // the record then holds, and the message names the mission that did not load.
    static void load(int region, int type, int number) {
        ASSERT_TRUE(load_mission().carga_mision("", region, type, number))
            << region << "-" << type << "-" << number;
    }

    // A person_type_human of 0 marks a human; the tests here treat any other value as a zombie.
    static int humans() {
        int count = 0;
        for (int person = 0; person < load_mission().person_count(); ++person)
            count += load_mission().person_type_human[person] == 0 ? 1 : 0;
        return count;
    }
};

TEST_F(CampaignContent, EachRegionHasItsDaysSuperzombiesSpecialsAndDailiesNumberedWithoutGaps) {
    for (const auto& [region, table] : campaign) {
        SCOPED_TRACE(format("region {}", region));
        const std::map<int, int> expected{{MissionType::campaign, table.days},
                                          {MissionType::superzombie, std::ssize(table.superzombies)},
                                          {MissionType::special, specials},
                                          {MissionType::daily, dailies}};
        for (const auto& [type, count] : expected) {
            EXPECT_EQ(count_of(region, type), count) << "type " << type;
            EXPECT_EQ(files_in(region, type), count) << "type " << type;
        }
        // The scan fills special_zombies_ID for the region. The comparison is by position, so the
        // right bodies in the wrong order fail too.
        load_mission().busca_misiones_existentes(region);
        EXPECT_EQ(std::vector<int>(load_mission().special_zombies_ID.begin(),
                                   load_mission().special_zombies_ID.end()),
                  table.superzombies);

        // The set drops duplicates, so the eight specials may share kinds, but each of 0 to 3 must
        // turn up at least once and no other value may.
        std::set<int> kinds;
        for (int number = 1; number <= specials; ++number)
            kinds.insert(load_mission().tipo3_mision_secundaria(region, MissionType::special, number));
        EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3})) << "the specials cover the four kinds";
    }
}

// Gathers the missions of a region by the unlock code they carry, then checks how many carry each
// code and on which day.
TEST_F(CampaignContent, EachTypeOpensOnceEarlyAndTheLastDaysOpenTheExtremeModes) {
    for (const auto& [region, table] : campaign) {
        // Maps an unlock code to the missions that carry it, each written as type-number, such as
        // "1-5" for campaign day 5.
        std::map<int, std::vector<std::string>> found;
        for (const int type : official_mission_types) {
            for (int number = 1; number <= count_of(region, type); ++number) {
                load(region, type, number);
                if (load_mission().unblock_next_type != UnlockCode::none)
                    found[load_mission().unblock_next_type].push_back(format("{}-{}", type, number));
            }
        }
        // Regions 4 and 5 carry one extreme mode code besides the three type codes. The size must
        // be checked before the lookups below, since operator[] adds an empty entry for a code
        // that was not found.
        EXPECT_EQ(found.size(), region >= 4 ? 4u : 3u) << "no other codes";
        const auto on_day = [](int day) { return std::vector<std::string>{format("1-{}", day)}; };
        SCOPED_TRACE(format("region {}", region));
        for (const int code : {UnlockCode::superzombie, UnlockCode::special, UnlockCode::daily}) {
            // Has to be fatal, because front() on an empty list below would be undefined
            // behaviour.
            ASSERT_EQ(found[code].size(), 1u) << "code " << code;
            // Only the number is taken from the entry, and the next check restores the type: "2-5"
            // gives day 5 but differs from "1-5", so a code carried by anything but a campaign day
            // fails.
            const int day = std::stoi(split(found[code].front(), '-').back());
            EXPECT_EQ(found[code], on_day(day)) << "code " << code;
            EXPECT_TRUE(day > 1 && day <= 8) << "code " << code << " on day " << day;
        }
        // Where no mission carries the code, the lookup yields an empty list, which equals the one
        // expected for the other regions.
        EXPECT_EQ(found[UnlockCode::extreme_mode],
                  region == 4 ? on_day(table.days) : std::vector<std::string>{});
        EXPECT_EQ(found[UnlockCode::extreme_mode_v2],
                  region == 5 ? on_day(table.days) : std::vector<std::string>{});
    }
}

// Checks for each mission that its header agrees with its path, that its positions exist on the
// region's map, and that its goal and its loss limit can be reached with the persons it holds.
TEST_F(CampaignContent, EveryMissionFitsItsMapAndCanBeLostAndWon) {
    for (const auto& [region, table] : campaign) {
        const MapPlan map = MapPlan::of(region);
        for (const int type : official_mission_types) {
            for (int number = 1; number <= count_of(region, type); ++number) {
                SCOPED_TRACE(format("mission {}-{}-{}", region, type, number));
                load(region, type, number);
                EXPECT_EQ(load_mission().mission_map, region);
                EXPECT_EQ(load_mission().mission_type, type);
                EXPECT_EQ(load_mission().mission_daytext, std::to_string(number));
                EXPECT_EQ(load_mission().scenename, region_scene(region));
                EXPECT_TRUE(load_mission().weather == "sunny" || load_mission().weather == "night" ||
                            load_mission().weather == "rain");
                EXPECT_TRUE(load_mission().mission_description.starts_with("mission_text_"));
                // The spawn is an index and must stay below the count, while helicopter may equal
                // the number of paths. With two paths, 2 passes here and 3 does not.
                EXPECT_LT(load_mission().SpawnPlayerID, map.player_spawns);
                EXPECT_LE(load_mission().helicopter, map.helicopter_paths);
                // Daily missions, and no other type, name a weapon of their own. It has to be
                // available and must not be a consumable.
                EXPECT_EQ(load_mission().armamento_especifico, type == MissionType::daily);
                if (load_mission().armamento_especifico) {
                    EXPECT_TRUE(weapons_manager().IsWeaponAvailable(load_mission().temporal_arma_cedida_id));
                    EXPECT_NE(weapons_manager().is_primary[load_mission().temporal_arma_cedida_id],
                              WeaponKind::consumable);
                }

                // Tallied over the persons and compared with the mission's own totals after the
                // loop.
                int objectives = 0, superzombies = 0;
                for (int person = 0; person < load_mission().person_count(); ++person) {
                    // Start, goal and the three waypoints are checked for every person, so a file
                    // cannot leave one of them at -1 even for someone who never walks.
                    for (const int spawn : {load_mission().person_initial_position[person],
                                            load_mission().person_objetive_position[person],
                                            load_mission().waypoint_intermedio_1[person],
                                            load_mission().waypoint_intermedio_2[person],
                                            load_mission().waypoint_intermedio_3[person]})
                        EXPECT_TRUE(spawn >= 0 && spawn < std::ssize(map.spawns)) << "person " << person;
                    const int body = load_mission().person_cuerpo[person];
                    // Bodies 2 to 19 are ordinary and 21 to 38 are superzombies. 20 belongs to
                    // neither range and fails.
                    EXPECT_TRUE((body >= 2 && body <= 19) || (body >= 21 && body <= 38))
                        << "person " << person;
                    superzombies += body >= 21 ? 1 : 0;
                    objectives += load_mission().is_objetive[person];
                    // From here on the person is a zombie, to be measured against each human of
                    // the mission.
                    if (load_mission().person_type_human[person] == 0) continue;

                    // The range check above does not stop the test, so at() is what keeps a bad
                    // index from reading outside the spawns. A negative one becomes a huge size_t
                    // and throws as well.
                    const Vec3 zombie = map.spawns.at(
                        static_cast<std::size_t>(load_mission().person_initial_position[person]));
                    for (int other = 0; other < load_mission().person_count(); ++other) {
                        if (load_mission().person_type_human[other] != 0) continue;
                        const Vec3 human = map.spawns.at(
                            static_cast<std::size_t>(load_mission().person_initial_position[other]));
                        // Distance is taken on the ground plane and height is ignored. A human 6
                        // away in x and 2 in z gives 36 + 4 = 40 and passes; 6 and 1 give 37 and
                        // fail.
                        EXPECT_GE(std::pow(human.x - zombie.x, 2) + std::pow(human.z - zombie.z, 2),
                                  reach_squared)
                            << "person " << other << " starts within reach of person " << person;
                    }
                }
                // A superzombie mission has exactly one superzombie and the other types have none.
                EXPECT_EQ(superzombies, type == MissionType::superzombie ? 1 : 0);
                EXPECT_EQ(load_mission().mission_zombies_objetive, objectives);
                // The two bounds together require at least one human, and a limit that the deaths
                // can actually reach: with three humans it may be 1, 2 or 3.
                EXPECT_GE(load_mission().human_died_permitted, 1);
                EXPECT_LE(load_mission().human_died_permitted, humans());
            }
        }
    }
}

TEST_F(CampaignContent, DemandsAndRewardsRiseFromDayToDayAndFromRegionToRegion) {
    // Kept across regions, so the first day of a region is measured against the last day of the
    // one before. Equal values pass; only a drop fails.
    float last_power = 0, last_reward = 0;
    for (const auto& [region, table] : campaign) {
        // The first days of the first region teach, and go at their own pace.
        for (int day = region == 1 ? 9 : 1; day <= table.days; ++day) {
            SCOPED_TRACE(format("day {} of region {}", day, region));
            load(region, MissionType::campaign, day);
            EXPECT_GE(load_mission().mission_recomended_power, last_power);
            EXPECT_GE(static_cast<float>(load_mission().mission_reward), last_reward);
            last_power = load_mission().mission_recomended_power;
            last_reward = static_cast<float>(load_mission().mission_reward);
        }
    }
}

/// A player who buys the cheapest rifle that will do, and upgrades it no further than a day asks, can
/// pay for what each campaign day recommends from what the missions before paid, with no video. The
/// other types' missions are played among the days; what is left over pays for the secondaries that
/// parties and helicopters call for.
TEST_F(CampaignContent, ASensibleBuyerCanAffordWhatEachDayRecommends) {
    using Weapons = WeaponsManager;
    constexpr int paid_per_zombie = 10 + 30;  // A kill and its head shot.
    // Moves from base to best in four equal steps: from 10 to 30, level 1 gives 15 and level 4
    // gives 30. It works downwards too, as zoom needs: from 40 to 20, level 2 gives 30.
    const auto at_level = [](float base, float best, int level) {
        return base + (best - base) * level / 4.0f;
    };
    // The price of going from the given level to the next, so level 0 reads the first upgrade and
    // level 3 the fourth. at() throws for a level of 4, which has no next step.
    const auto step_price = [](int id, int stat, int level) {
        const std::array<std::array<CheckedList<int> Weapons::*, 4>, 4> steps{{
            {&Weapons::mejora_power_1, &Weapons::mejora_power_2, &Weapons::mejora_power_3,
             &Weapons::mejora_power_4},
            {&Weapons::mejora_stability_1, &Weapons::mejora_stability_2, &Weapons::mejora_stability_3,
             &Weapons::mejora_stability_4},
            {&Weapons::mejora_zoom_1, &Weapons::mejora_zoom_2, &Weapons::mejora_zoom_3,
             &Weapons::mejora_zoom_4},
            {&Weapons::mejora_capacity_1, &Weapons::mejora_capacity_2, &Weapons::mejora_capacity_3,
             &Weapons::mejora_capacity_4},
        }};
        return (weapons_manager().*
                steps.at(static_cast<std::size_t>(stat)).at(static_cast<std::size_t>(level)))[id];
    };
    /// The lowest level of each stat at which the weapon meets the loaded mission's recommendations.
    const auto levels_needed = [&](int id) -> std::optional<std::array<int, 4>> {
        // The order power, stability, zoom, capacity must match the rows in step_price, because
        // the same stat index is used for both.
        const std::array<std::function<bool(int)>, 4> meets{
            [&](int level) {
                return at_level(weapons_manager().damageShoot[id], weapons_manager().damageShoot_max[id],
                                level) >= load_mission().mission_recomended_power;
            },
            [&](int level) {
                // A recommendation of 0 means that the mission asks for no particular stability.
                return load_mission().mission_recomended_stability == 0 ||
                       static_cast<float>(stability_score(
                           at_level(weapons_manager().stability_amplitude[id].x,
                                    weapons_manager().stability_amplitude_max[id].x, level))) >=
                           load_mission().mission_recomended_stability;
            },
            [&](int level) {
                // A smaller zoom value is the better one, hence the reversed comparison. The test
                // for 0 comes first because a mission without a zoom demand would otherwise ask
                // for a value of 0 or less.
                return load_mission().mission_recomended_zoom == 0 ||
                       at_level(weapons_manager().zoom_min[id], weapons_manager().zoom_max[id], level) <=
                           load_mission().mission_recomended_zoom;
            },
            [&](int level) {
                // The capacity is not rounded: 10 rounds growing to 15 count as 11.25 at level 1
                // and fall short of a recommended 12.
                return at_level(static_cast<float>(weapons_manager().bullets_max[id]),
                                static_cast<float>(weapons_manager().bullets_max_max[id]),
                                level) >= static_cast<float>(load_mission().mission_recomended_capacity);
            },
        };
        // Each stat starts at 0 and climbs until it meets its demand, which makes the result the
        // lowest level that will do. Level 5 means that even the full upgrade was not enough, and
        // then the weapon is ruled out.
        std::array<int, 4> levels{};
        for (std::size_t stat = 0; stat < 4; ++stat) {
            while (levels[stat] <= 4 && !meets[stat](levels[stat])) ++levels[stat];
            if (levels[stat] > 4) return std::nullopt;
        }
        return levels;
    };

    int money = 150;
    // The starter weapon is owned from the beginning with all four stats at level 0, so only its
    // upgrades cost anything.
    std::map<int, std::array<int, 4>> owned{{WeaponId::starter_primary, {}}};
    int carried = WeaponId::starter_primary;
    for (const auto& [region, table] : campaign) {
        // The other types' missions are played among the days, spread out after the day that opens them.
        std::multimap<int, int> paid_after_day;
        // The other types are spread from the day that carries the superzombie code, or from day 1
        // if no day does.
        int opened = 1;
        for (int day = 1; day <= table.days; ++day) {
            load(region, MissionType::campaign, day);
            if (load_mission().unblock_next_type == UnlockCode::superzombie) opened = day;
        }
        for (const int type : {MissionType::superzombie, MissionType::special, MissionType::daily}) {
            const int count = count_of(region, type);
            for (int number = 1; number <= count; ++number) {
                load(region, type, number);
                // Multiplying before dividing keeps the integer steps even. With opened 5, 25 days
                // and 4 missions, they fall on days 9, 13, 17 and 21. Dividing by count + 1 keeps
                // the last one short of the final day, so its pay can still be spent in the
                // region.
                paid_after_day.emplace(opened + (table.days - opened) * number / (count + 1),
                                       load_mission().mission_reward +
                                           paid_per_zombie * load_mission().mission_zombies_objetive);
            }
        }
        for (int day = 1; day <= table.days; ++day) {
            SCOPED_TRACE(format("day {} of region {}", day, region));
            // Loaded again because the loops above left another mission in the record, and
            // levels_needed() reads its demands from there.
            load(region, MissionType::campaign, day);
            // A new weapon costs its price plus the upgrades from level 0; an owned one costs only
            // the steps still lacking.
            const auto cost_of = [&](int id, const std::array<int, 4>& wanted) {
                const bool has = owned.contains(id);
                int cost = has ? 0 : weapons_manager().price[id];
                for (int stat = 0; stat < 4; ++stat) {
                    // With power owned at 1 and wanted at 3, the steps from 1 and from 2 are paid.
                    // A level already above the wanted one adds nothing, and a negative step price
                    // counts as 0.
                    for (int level = has ? owned[id][stat] : 0; level < wanted[stat]; ++level)
                        cost += std::max(step_price(id, stat, level), 0);
                }
                return cost;
            };
            // Only a strictly lower cost replaces the choice, so of two equal offers the first in
            // id_arma stays.
            std::optional<std::pair<int, int>> cheapest;  // The cost, and the weapon.
            for (const int id : weapons_manager().id_arma) {
                if (weapons_manager().is_primary[id] != WeaponKind::primary ||
                    weapons_manager().ismoneyorgold[id] != Currency::money)
                    continue;
                if (const auto wanted = levels_needed(id)) {
                    const int cost = cost_of(id, *wanted);
                    if (!cheapest || cost < cheapest->first) cheapest = std::pair(cost, id);
                }
            }
            ASSERT_TRUE(cheapest) << "no rifle for sale meets it";
            // A cost of 0 needs no purchase, so the owned levels and the carried weapon stay as
            // they are.
            if (cheapest->first > 0) {
                carried = cheapest->second;
                // Adds a new weapon with its levels at 0. This has to follow cost_of(), which
                // charges the full price only while the weapon is not yet in the map.
                std::array<int, 4>& levels = owned[carried];
                const auto wanted = *levels_needed(carried);
                // Keeps the higher level, since a weapon at power 3 that needs only 2 today must
                // not be charged for that step again later.
                for (std::size_t stat = 0; stat < 4; ++stat)
                    levels[stat] = std::max(levels[stat], wanted[stat]);
                money -= cheapest->first;
            }
            // Checked before the day's own pay is added, so the purchase must be covered by
            // earlier missions. The walk goes on after a failure, with the debt carried along.
            EXPECT_GE(money, 0) << "buying weapon " << carried;
            // A reward of 200 with 6 objective zombies brings in 200 + 40 * 6 = 440.
            money +=
                load_mission().mission_reward + paid_per_zombie * load_mission().mission_zombies_objetive;
            // Pay from the other types' missions set on this day arrives after its purchase, and
            // so helps from the next day on.
            for (auto [paid, end] = paid_after_day.equal_range(day); paid != end; ++paid)
                money += paid->second;
        }
    }
}

}  // namespace
}  // namespace ashfall
