/*
 * Checks the weapon shop, the upgrade screen and the menu's notice of a finished upgrade. Upgrades
 * are stored as a target level and an end time, so the tests plant both and then open a scene that
 * acts on them. Videos take time to play, during which the shown weapon can change or the upgrade
 * can end by itself, and the reward must still be right.
 */
#include "core/time/local_time.h"
#include "core/weapons/weapon_table.h"
#include "economy/free_currency_screen.h"
#include "economy/shop/weapon_shop.h"
#include "economy/upgrades/timed_upgrades.h"
#include "economy/upgrades/upgrade_screen.h"
#include "support/upper_menu_test.h"

namespace ashfall {
namespace {

constexpr int rattler = WeaponId::welcome_gift;

/// The player owns the Warden and the Rattler, and has the Rattler in hand.
class Armoury : public UpperMenuTest {
protected:
    Armoury() {
        weapons_manager().load_if_needed();
        for (const int weapon : {0, rattler}) SaveLoadData::saveInt(save_key::weapon_unlocked(weapon), 1);
        weapons_manager().id_arma_selected = weapons_manager().id_arma_secundaria = rattler;
    }

    // The steps let the scene start before its control is looked up.
    Ref<MejoraArmaMenuControl> open_upgrades() {
        load_scene("improveweapon");
        step(3);
        return find_component<MejoraArmaMenuControl>();
    }

    // Stores an upgrade to level 1 that ends the given number of seconds from now. A negative
    // number makes one that is already over.
    static void start_upgrade(int weapon, WeaponStat stat, int seconds) {
        SaveLoadData::saveInt(save_key::upgrade_target(weapon, stat), 1);
        SaveLoadData::saveInt(save_key::upgrade_end(weapon, stat), ConvertTime::now_stamp() + seconds);
    }

    static int level(int weapon, WeaponStat stat) {
        return SaveLoadData::loadInt(save_key::weapon_level(weapon, stat));
    }
};

TEST_F(Armoury, BeingShortSpendsNothingAndKeepsTheShopStill) {
    open_shop_on(WeaponId::missile_launcher);
    step(3);
    tap("btn_buy");
    tap("btn_yes");
    EXPECT_EQ(gold(), 25);
    EXPECT_TRUE(find_component<CWStoreKit_Base>()->show_gold_packs);
    EXPECT_TRUE(cinderwake().is_ui_window_opened);
}

TEST_F(Armoury, OnlyWhatIsForSaleShowsAPrice) {
    struct Case {
        int weapon;
        bool priced;
    };
    // The first two are owned and so have no price; a supply keeps its price because it can be
    // bought again.
    for (const Case& row : {Case{0, false}, Case{rattler, false}, Case{WeaponId::missile_launcher, true},
                            Case{WeaponId::slow_motion, true}}) {
        open_shop_on(row.weapon);
        step(3);
        EXPECT_EQ(is_shown("price"), row.priced) << row.weapon;
        EXPECT_EQ(is_shown("money_icon") || is_shown("gold_icon"), row.priced) << row.weapon;
    }
}

// Supplies, regions, units and decimal commas come from data files and code, and all of them go through the
// language tables.
TEST_F(Armoury, TheShopSpeaksRussianDownToItsUnits) {
    load_language().load_language("ru");
    open_shop_on(rattler);
    step(3);
    EXPECT_EQ(label_of("region_name"), "1-ДЖЭКСОНВИЛЛ");
    EXPECT_EQ(label_of("figures/zoom/maximum"), "4,5×");
    EXPECT_EQ(label_of("figures/infrared/value"), "0с");
    EXPECT_EQ(label_of("figures/reload/unit"), "с");

    open_shop_on(WeaponId::slow_motion);
    step(3);
    EXPECT_EQ(label_of("weapon_name"), "Адреналин");
    EXPECT_FALSE(is_shown("region"));
    tap("btn_buy");
    // The number decides the form of the noun: Russian uses this one after 3.
    EXPECT_EQ(label_of("question"), "Купить 3 штуки: Адреналин?");
}

TEST_F(Armoury, AVideoPaysTheWeaponThatItWasAskedFor) {
    // The video halves the time left: 1000 seconds, less the few that it plays, become about 497.
    // The other weapon is on screen when it ends, so the reward has to remember which one it was
    // asked for.
    start_upgrade(rattler, WeaponStat::power, 1000);
    const auto screen = open_upgrades();
    screen->TryToUpgradePowerByAds();
    screen->show_firstweapon();
    sit_through_video();
    EXPECT_NEAR(find_component<CheckUpgradeWeapons>()->timeRemain(rattler, WeaponStat::power), 497, 4);

    // No capacity upgrade was started here, yet one video brings the Rattler to level 1 and must
    // leave weapon 0 at level 0.
    screen->show_secondweapon();
    screen->upgrade_capacity_byAds();
    screen->show_firstweapon();
    sit_through_video();
    EXPECT_EQ(level(rattler, WeaponStat::capacity), 1);
    EXPECT_EQ(level(0, WeaponStat::capacity), 0);
}

TEST_F(Armoury, AnUpgradeThatEndsByItselfCostsNoGoldAndSpoilsNoLaterVideo) {
    // The power upgrade runs out while its own video plays, so neither the video nor the paid
    // finish has anything left to do. Zoom still has most of its 100 seconds, so reaching level 1
    // within the run below is the work of the second video.
    start_upgrade(rattler, WeaponStat::power, 1);
    start_upgrade(rattler, WeaponStat::zoom, 100);
    const auto screen = open_upgrades();
    screen->TryToUpgradePowerByAds();
    sit_through_video();
    screen->upgrade_power_now();
    EXPECT_EQ(level(rattler, WeaponStat::power), 1);
    EXPECT_EQ(gold(), 25);

    screen->TryToUpgradeZoomByAds();
    run(8);
    EXPECT_EQ(level(rattler, WeaponStat::zoom), 1);
}

TEST_F(Armoury, TheMenuShowsTheFinishedUpgradeOfAWeaponPutAway) {
    SaveLoadData::saveInt(save_key::weapon_unlocked(WeaponId::story_rifle), 1);
    preferences().set_int(preference_key::install_date, ConvertTime::now_stamp());
    // The upgrade ended a minute ago on a weapon that is not in hand, so the menu has to find it
    // among the unlocked ones.
    start_upgrade(WeaponId::story_rifle, WeaponStat::zoom, -60);
    load_scene("main");
    run(0.5);
    tap("btn_show");
    run(1);
    EXPECT_EQ(label_of("weapon_name"), "Ranch Hand");
    EXPECT_NEAR(shown_object("stand/CW_RanchHand_menu").position().x, 0, 0.01);
}

}  // namespace
}  // namespace ashfall
