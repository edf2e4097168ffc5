/*
 * Lets the player pay for weapon upgrades and cut their waiting time. Money starts a timed upgrade
 * through CheckUpgradeWeapons, which keeps the deadline and raises the level when it is over; gold
 * finishes one at once, and a rewarded video shortens it. Another video grants a capacity upgrade
 * without a wait. Prices, times and levels are worked out for the weapon in `id_arma_selected`,
 * and a balance that is too low leads to the free-currency screen.
 */
#include <algorithm>

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/utility/activity_log.h"
#include "core/weapons/weapon_table.h"
#include "economy/currency_counters.h"
#include "economy/shop/shortage.h"
#include "economy/upgrades/timed_upgrades.h"
#include "economy/upgrades/upgrade_screen.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "services/ad_handler.h"
#include "services/metrics.h"

namespace ashfall {
namespace {

using Table = WeaponsManager;

/// Of a value for each of the levels from 1 up, the one for this level; 0 for any other.
int at_level(int level, const std::array<int, 4>& values) {
    // Levels count from 1 and the array from 0, so level 2 takes the second value.
    return level >= 1 && level <= std::ssize(values) ? values.at(level - 1) : 0;
}

int seconds_to_reach(int level, int id) {
    return at_level(level, {weapons_manager().upgrade_times_1[id], weapons_manager().upgrade_times_2[id],
                            weapons_manager().upgrade_times_3[id], weapons_manager().upgrade_times_4[id]});
}

int gold_to_reach(int level, int id) {
    return at_level(level, {weapons_manager().upgrade_gold_1[id], weapons_manager().upgrade_gold_2[id],
                            weapons_manager().upgrade_gold_3[id], weapons_manager().upgrade_gold_4[id]});
}

int next_level(int id, WeaponStat stat) {
    // The cap keeps a weapon at its top level: with a maximum of 4, level 3 leads to 4 and level 4
    // stays at 4.
    return std::min(SaveLoadData::loadInt(save_key::weapon_level(id, stat)) + 1, cinderwake().num_max_status);
}

void log_activity(std::string_view deed, WeaponStat stat, int level) {
    screen_capture().logger_add_line(
        format("{} {} DEL ARMA {} A NIVEL {}", deed,
               for_stat<std::string_view>(stat, "POTENCIA", "ESTABILIDAD", "ZOOM", "CAPACIDAD"),
               weapons_manager().arma_name[weapons_manager().id_arma_selected], level));
}

}  // namespace

int MejoraArmaMenuControl::level_of(WeaponStat stat) {
    return SaveLoadData::loadInt(save_key::weapon_level(weapons_manager().id_arma_selected, stat));
}

int MejoraArmaMenuControl::cost_of(WeaponStat stat) {
    const auto price = for_stat(stat, &Table::mejora_power_selected, &Table::mejora_stability_selected,
                                &Table::mejora_zoom_selected, &Table::mejora_capacity_selected);
    // The price is looked up by the level held now, not by the one being bought.
    return (weapons_manager().*price)(level_of(stat));
}

// Starts the upgrade without raising the level: the saved level changes when CheckUpgradeWeapons
// completes the entry.
void MejoraArmaMenuControl::upgrade(WeaponStat stat) {
    const int id = weapons_manager().id_arma_selected;
    const int cost = cost_of(stat);
    if (balance_in(Currency::money) < cost || level_of(stat) >= cinderwake().num_max_status)
        return show_shortage_of(Currency::money);

    const int level = next_level(id, stat);
    add_future_update(level, stat, id);
    moneycontroller->restacoins(cost);
    metricas().add_mejora_to_file(weapons_manager().arma_name[id], save_key::stat_name(stat), level, cost);
    log_activity("MEJORAS", stat, level);
}

void MejoraArmaMenuControl::add_future_update(int level, WeaponStat stat, int weapon) {
    // The entry must exist before the refresh, so that the screen can show it as running.
    checkupgradeweapons->begin(weapon, stat, level, seconds_to_reach(level, weapon));
    refresh();
    metricas().flurry_logMejoraArma();
}

// The price falls with the time left. For a full price of 100 and 3600 seconds in all, 1800
// seconds left cost 1800 * 100 / 3600 + 1 = 51.
int MejoraArmaMenuControl::golds_now(int level, WeaponStat stat) const {
    const int id = weapons_manager().id_arma_selected;
    const std::int64_t full_price = gold_to_reach(level, id);
    // An upgrade that is past its time counts as having 0 seconds left, which keeps the price from
    // turning negative.
    const std::int64_t left = std::max<std::int64_t>(checkupgradeweapons->timeRemain(id, stat), 0);
    return static_cast<int>(
        std::min(full_price, left * full_price / std::max(seconds_to_reach(level, id), 1) + 1));
}

void MejoraArmaMenuControl::finish_for_gold(WeaponStat stat) {
    const int id = weapons_manager().id_arma_selected;
    // One whose time is up is about to complete by itself.
    if (checkupgradeweapons->timeRemain(id, stat) <= 0) return;
    // Level and price are taken before upgrade_now, which raises the saved level and removes the
    // entry that the remaining time is read from.
    const int level = next_level(id, stat);
    const int price = golds_now(level, stat);
    if (balance_in(Currency::gold) < price) return show_shortage_of(Currency::gold);

    checkupgradeweapons->upgrade_now(id, stat);
    find_component<goldcontrol>()->restacoins(price);
    metricas().flurry_logMejoraArmaNow();
    log_activity("CONSUMES ORO PARA", stat, level);
}

void MejoraArmaMenuControl::shorten_for_video(WeaponStat stat) {
    if (!uads) return;
    uads->request_rewarded_video(
        *this, E_Type_Ads::UPDATEWEAPON, [this, stat, id = weapons_manager().id_arma_selected](bool success) {
            if (!success) return log_error("the video for a shorter upgrade was not watched out");
            checkupgradeweapons->TryToUpdateTimeRemaining(id, stat);
        });
}

void MejoraArmaMenuControl::TryToUpdateTimestampByAd(std::int64_t time, WeaponStat stat, int weapon) {
    // The new end has to be saved first, because updateCheckings rebuilds its list from the saved
    // values.
    SaveLoadData::saveInt(save_key::upgrade_end(weapon, stat), static_cast<int>(time));
    checkupgradeweapons->updateCheckings();
    refresh();
}

void MejoraArmaMenuControl::upgrade_capacity_byAds() {
    if (!uads) return;
    uads->request_rewarded_video(
        *this, E_Type_Ads::UPGRADE_CAPACITY, [this, id = weapons_manager().id_arma_selected](bool success) {
            if (!success) return;
            // The upgrade is begun like a timed one, which creates the entry that upgrade_now
            // looks for, and is then completed at once. No money is taken on this path.
            add_future_update(next_level(id, WeaponStat::capacity), WeaponStat::capacity, id);
            checkupgradeweapons->upgrade_now(id, WeaponStat::capacity);
        });
}

}  // namespace ashfall
