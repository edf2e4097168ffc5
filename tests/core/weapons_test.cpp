/*
 * Checks how weapon rows of text become the manager's per-weapon arrays, and what is then computed
 * from them: values at an upgrade level, the level a mission needs, a suggested weapon, sale by
 * region and the models shown. Rows are built by row(), whose values equal their positions, so a
 * misread column shows up as a wrong number. Most of the arithmetic uses one plain table in which
 * four upgrade levels lead from a base value to a best value. Saved levels, the lent weapon and
 * the selected ids live in shared state, so tests set them before asking for an update.
 */
#include <map>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/weapons/menu_weapon.h"
#include "core/weapons/weapon_table.h"
#include "platform/base/text.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::ElementsAre;

/// A row whose every value is its own position, but for those given.
std::string row(const std::map<int, std::string>& values = {}) {
    std::vector<std::string> tokens;
    // A full row has 89 columns, 0 to 88. The parser rejects a shorter one, so a new column means
    // changing this bound and the expectations on the last positions.
    for (int position = 0; position < 89; ++position) {
        tokens.push_back(values.contains(position) ? values.at(position) : std::to_string(position));
    }
    return join(tokens, ";");
}

class Weapons : public EngineTest {
protected:
    /// Twenty primaries, listed in the reverse order of their ids, but for the secondary 1. Each has power
    /// 10 to 30, sway 20 to 10, zoom 16 to 8 and capacity 5 to 8.
    static void load_plain_table() {
        // One level moves a value by a quarter of its range: power by 5, sway by 2.5, zoom by 2
        // and capacity by 0.75. For sway and zoom the better value is the lower one.
        std::string table;
        for (int id = 0; id < 20; ++id) {
            // Column 82 sets the listing order: id 19 gets 1 and comes first, id 0 gets 20 and
            // comes last. This keeps list order and id order from being confused.
            table += row({{0, std::to_string(id)},
                          {2, id == 1 ? "0" : "1"},
                          {30, "10"},
                          {32, "30"},
                          {6, "20"},
                          {10, "10"},
                          {18, "16"},
                          {16, "8"},
                          {20, "5"},
                          {22, "8"},
                          {82, std::to_string(20 - id)}}) +
                     "\n";
        }
        weapons_manager().parseWeapons(table);
        // Parsing alone is not relied on for the selection; the tests need primary 0 in hand and 1
        // as the secondary.
        weapons_manager().id_arma_selected = weapons_manager().id_arma_primaria = 0;
        weapons_manager().id_arma_secundaria = 1;
    }
};

TEST_F(Weapons, EachColumnIsReadFromItsPosition) {
    // Covers three things at once: a decimal comma in column 66, rows ended by \r, by \r\n or by
    // nothing, and the optional pairs after the last column. In the second row the later BUNDLE;1
    // wins over BUNDLE;0 and the unknown pair is ignored; in the third, 2 does not count as a
    // bundle.
    weapons_manager().parseWeapons(row({{66, "0,5"}}) + "\r" + row() + ";BUNDLE;0;other;1;BUNDLE;1\r\n" +
                                   row() + ";BUNDLE;2");
    EXPECT_EQ(weapons_manager().numWeapons, 3);
    EXPECT_EQ(weapons_manager().armas_consumibles_total, 3);
    EXPECT_THAT(weapons_manager().is_frombundle, ElementsAre(false, true, false));
    EXPECT_EQ(weapons_manager().stability_amplitude[0], Vec3(6, 7, 8));
    EXPECT_EQ(weapons_manager().stability_amplitude_max[0], Vec3(10, 11, 12));
    EXPECT_THAT((std::vector{weapons_manager().arma_name[0], weapons_manager().arma_prefab_name[0],
                             weapons_manager().weapon_description[0], weapons_manager().region_asociada[0]}),
                ElementsAre("3", "4", "64", "86"));
    EXPECT_THAT((std::vector{weapons_manager().pulso[0], weapons_manager().time_next_fire[0],
                             weapons_manager().time_next_recarga[0], weapons_manager().forceShoot[0],
                             weapons_manager().time_infrared_min[0], weapons_manager().time_infrared_max[0],
                             weapons_manager().muzzle_offset[0], weapons_manager().criticalhit_rate[0]}),
                ElementsAre(14, 24, 26, 28, 34, 36, 5, 88));
    EXPECT_THAT((std::vector{weapons_manager().has_mirilla_zoom[0], weapons_manager().price[0],
                             weapons_manager().automatic[0], weapons_manager().tipo_recarga[0],
                             weapons_manager().upgrade_times_4[0], weapons_manager().upgrade_gold_1[0],
                             weapons_manager().ismoneyorgold[0]}),
                ElementsAre(38, 62, 68, 70, 75, 77, 84));

    weapons_manager().id_arma_selected = 0;
    // The argument is the current level. Levels 0 to 3 read a column, such as 42 for power at
    // level 0; level 4 is the top and gives 0, and 5 is out of range.
    EXPECT_THAT(
        (std::vector{weapons_manager().mejora_power_selected(0),
                     weapons_manager().mejora_stability_selected(1),
                     weapons_manager().mejora_zoom_selected(2), weapons_manager().mejora_capacity_selected(3),
                     weapons_manager().mejora_power_selected(4)}),
        ElementsAre(42, 48, 54, 60, 0));
    EXPECT_THROW(weapons_manager().mejora_power_selected(5), std::out_of_range);
}

TEST_F(Weapons, ThePreferencesChooseTheTable) {
    for (const char* name :
         {"armamento_309", "armamento_307", "armamento_new", "armamento", "armamento_old"}) {
        // Each table carries its own file name as the weapon name in column 3, which tells the
        // test which file was read.
        write_asset(format("text/{}.txt", name), row({{3, name}}));
    }
    // Listed by precedence, with the stronger choice removed or spoiled from row to row. A
    // lower-case "b" does not match, so nArm decides; nArm 2 does not match either, so narmas
    // decides. With no entries the oldest table is used.
    const std::vector<std::pair<Preferences::Entries, std::string>> cases{
        {{{"abtest_weapons309", "B"}, {"abtest_weapons307", "B"}, {"nArm", 1}}, "armamento_309"},
        {{{"abtest_weapons307", "B"}, {"nArm", 1}}, "armamento_307"},
        {{{"abtest_weapons307", "b"}, {"nArm", 1}, {"narmas", 1}}, "armamento_new"},
        {{{"nArm", 2}, {"narmas", 1}}, "armamento"},
        {{}, "armamento_old"},
    };
    for (const auto& [entries, table] : cases) {
        // Replaces the whole store, so no entry from the previous case can decide this one.
        preferences() = Preferences(entries);
        weapons_manager().Load_armas();
        EXPECT_EQ(weapons_manager().arma_name[0], table);
    }
}

TEST_F(Weapons, ABadTableIsReadAgainAndThenRaises) {
    // Cutting at the last semicolon leaves 88 columns, one too few.
    const std::string short_row = row().substr(0, row().rfind(';'));
    for (const std::string& table :
         {short_row, row() + "\n\n" + row(), row() + ";BUNDLE", row({{20, "1.5"}})}) {
        log.clear();
        write_asset("text/armamento_old.txt", table);
        EXPECT_THROW(weapons_manager().Load_armas(), ParsingWeaponException);
        // The log line shows that the second read was begun; it finds the same bad text, so the
        // exception reaches the caller and the table stays marked as not loaded.
        EXPECT_TRUE(was_logged("ParsingWeaponExceptionRolling back to built in version"));
        EXPECT_FALSE(weapons_manager().weapons_loaded);
    }
}

TEST_F(Weapons, TheSavedWeaponsAreEquippedOnlyOnTheFirstLoad) {
    // Only the primary is saved, so the secondary 1 and the selected 0 below are the values used
    // without a save.
    SaveLoadData::saveInt("id_arma_primaria", 6);
    EXPECT_TRUE(weapons_manager().load_if_needed());
    EXPECT_THAT((std::vector{weapons_manager().id_arma_selected, weapons_manager().id_arma_primaria,
                             weapons_manager().id_arma_secundaria}),
                ElementsAre(0, 6, 1));
    // A second load that equipped again would put this back to 0.
    weapons_manager().id_arma_selected = 1;
    EXPECT_FALSE(weapons_manager().load_if_needed());
    EXPECT_EQ(weapons_manager().id_arma_selected, 1);
}

TEST_F(Weapons, ValuesFollowTheSavedLentOrOfferedLevels) {
    load_plain_table();
    const auto in_hand = [] {
        return std::tuple(weapons_manager().selected_actual_power,
                          weapons_manager().selected_actual_stability, weapons_manager().selected_actual_zoom,
                          weapons_manager().selected_actual_capacity);
    };
    const auto in_shop = [] {
        return std::tuple(weapons_manager().shop_actual_power, weapons_manager().shop_actual_stability,
                          weapons_manager().shop_actual_zoom, weapons_manager().shop_actual_capacity);
    };
    SaveLoadData::saveInt("status_weapon_0_power", 1);
    SaveLoadData::saveInt("status_weapon_0_stability", 4);
    SaveLoadData::saveInt("status_weapon_0_zoom", 2);
    SaveLoadData::saveInt("status_weapon_0_capacity", 3);

    weapons_manager().update_parameters_selected();
    // Power 10 + 5 = 15 at level 1, sway 20 - 10 = 10 at level 4, zoom 16 - 4 = 12 at level 2.
    // Capacity at level 3 is 5 + 2.25 = 7.25, cut to 7.
    EXPECT_EQ(in_hand(), std::tuple(15, 10, 12, 7));
    weapons_manager().update_parameters_shop(0);
    EXPECT_EQ(in_shop(), in_hand());
    // The second argument is a level that replaces all four saved ones: sway becomes 17.5 and
    // capacity 5.75, cut to 5.
    weapons_manager().update_parameters_shop_for_offerts(0, 1);
    EXPECT_EQ(in_shop(), std::tuple(15, 17.5f, 14, 5));

    // No stability level is given for the lent weapon, so its sway stays at the base of 20.
    // Updating also makes the lent weapon the selected one.
    load_mission().temporal_arma_cedida_id = 3;
    load_mission().temporal_level_power_arma_cedida = 4;
    load_mission().temporal_level_zoom_arma_cedida = 1;
    load_mission().temporal_level_capacity_arma_cedida = 2;
    weapons_manager().update_parameters_arma_cedida();
    EXPECT_EQ(weapons_manager().id_arma_selected, 3);
    EXPECT_EQ(in_hand(), std::tuple(30, 20, 14, 6));

    EXPECT_THROW(weapons_manager().update_parameters_shop(20), std::out_of_range);
}

TEST_F(Weapons, TheLevelNeededIsTheLowestThatMeetsTheRecommendation) {
    load_plain_table();
    // Power 16 is above the 15 of level 1 and so needs level 2. The search goes one step past the
    // best value, 30 + 5 = 35 at level 5; 36 is beyond that and gives 0, the same answer as when
    // no upgrade is needed.
    for (const auto& [power, level] : std::map<float, int>{{10, 0}, {15, 1}, {16, 2}, {35, 5}, {36, 0}}) {
        load_mission().mission_recomended_power = power;
        EXPECT_EQ(weapons_manager().status_power_needed(), level) << power;
    }
    load_mission().mission_recomended_stability = 80;
    // Zoom must come down to 11 or less: level 2 gives 12, level 3 gives 10.
    load_mission().mission_recomended_zoom = 11;
    load_mission().mission_recomended_capacity = 6;
    EXPECT_EQ(weapons_manager().status_stability_needed(), 4);
    EXPECT_EQ(weapons_manager().status_zoom_needed(), 3);
    EXPECT_EQ(weapons_manager().status_capacidad_needed(), 2);

    weapons_manager().id_arma_selected = 1;
    // The 0 here does not mean that the base is enough: weapon 1 starts at 5 and 6 is asked for.
    weapons_manager().bullets_max[1] = 6;
    EXPECT_EQ(weapons_manager().status_capacidad_needed(), 0);
}

TEST_F(Weapons, TheSuggestionIsTheFirstListedWeaponOfTheKindThatWillDo) {
    load_plain_table();
    weapons_manager().damageShoot_max[1] = weapons_manager().damageShoot_max[3] =
        weapons_manager().damageShoot_max[4] = 50;
    weapons_manager().zoom_max[3] = weapons_manager().zoom_max[18] = 4;

    // The arguments are the least power, stability and capacity, then the highest zoom value
    // allowed, where 0 sets no zoom limit. Best values are compared, not current ones.
    EXPECT_EQ(weapons_manager().idweapon_minimum_requeriments(0, 0, 0, 0), 19);
    EXPECT_EQ(weapons_manager().idweapon_minimum_requeriments(50, 80, 8, 0), 4);
    // Weapon 4 is listed earlier and has the power, but its zoom stops at 8; weapon 3 reaches 4.
    EXPECT_EQ(weapons_manager().idweapon_minimum_requeriments(50, 0, 0, 5), 3);
    EXPECT_EQ(weapons_manager().idweapon_minimum_requeriments(0, 0, 0, 5), 7) << "stands in for 18";
    // No weapon reaches 81, since the best sway of 10 counts for at least 80 but less than 81. The
    // 0 returned is also the id of the selected weapon.
    EXPECT_EQ(weapons_manager().idweapon_minimum_requeriments(0, 81, 0, 0), 0);
    // Selecting the secondary switches the search to secondaries, where 1 is the only candidate.
    weapons_manager().id_arma_selected = 1;
    EXPECT_EQ(weapons_manager().idweapon_minimum_requeriments(50, 0, 0, 0), 1);
}

TEST_F(Weapons, AWeaponIsOnSaleOnceItsRegionIsOpen) {
    // The number before the dash is the region. With only region 2 unlocked, "3-2" stays closed,
    // while "0" and "1-5" need no saved unlock.
    weapons_manager().parseWeapons(join({row({{86, "0"}}), row({{86, "1-5"}}), row({{86, "3-2"}})}, "\n"));
    SaveLoadData::saveInt("region_unlocked_2", 1);
    EXPECT_TRUE(weapons_manager().CheckRegionAvailability(0));
    EXPECT_TRUE(weapons_manager().CheckRegionAvailability(1));
    EXPECT_FALSE(weapons_manager().CheckRegionAvailability(2));
    SaveLoadData::saveInt("region_unlocked_3", 1);
    EXPECT_TRUE(weapons_manager().CheckRegionAvailability(2));
}

TEST_F(Weapons, AModelComesFromItsTemplateAndNeverFromABundle) {
    write_asset("templates/Prefabs/stick_game.template", "object stick");
    weapons_manager().parseWeapons(
        join({row({{4, "stick"}}), row({{4, "stick"}}) + ";BUNDLE;1", row({{4, "absent"}})}, "\n"));
    EXPECT_EQ(weapons_manager().InstantiateWeapon(0)->name(), "stick");
    // The same model name as weapon 0, but the bundle mark gives an empty result, whereas an
    // absent template raises.
    EXPECT_FALSE(weapons_manager().InstantiateWeapon(1));
    EXPECT_THROW(weapons_manager().InstantiateWeapon(2), DataError);
}

TEST_F(Weapons, AMenuModelMovesToItsPlaceAndOutlivesTheSceneOncePooled) {
    load(
        "object rifle\n  WeaponPrefabData refPoint=grip weaponRoot=mesh\n  object grip at=1,2,3\n  object "
        "mesh");
    const Ref<WeaponPrefabData> rifle = find_component<WeaponPrefabData>();
    rifle->SynchWithAvatar();
    EXPECT_EQ(rifle->weaponRoot->local_position(), Vec3(1, 2, 3));
    // Pooling must come before the load, which would otherwise take the rifle away with its scene.
    rifle->set_Pooled(true);
    load("object stand\n  SwitchWeaponHelper\n  object holstered hidden");
    ASSERT_TRUE(rifle);

    const Ref<Object> stand = find_object("stand");
    auto& menu = stand->add<MenuWeaponDisplay>();
    menu.arma_primaria = stand->find("holstered");
    menu.arma_secundaria = rifle->object();
    menu.arma_pos_ref = stand;
    // The helper passes the switch on to this menu, so it must be set before the message is sent.
    stand->component<SwitchWeaponHelper>()->MainMenuLogic = menu;
    stand->send("SwitchWeapon");
    EXPECT_EQ(rifle->object().parent(), stand);
}

}  // namespace
}  // namespace ashfall
