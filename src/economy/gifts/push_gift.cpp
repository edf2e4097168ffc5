/*
 * Turns a push gift code into currency, a weapon, doubled coins or a ten-minute loan of a weapon.
 * The reward window takes the code from cinderwake() on starting, shows the matching panel and
 * applies the gift; currency waits as owed until close. Timed gifts store their end in
 * preferences, where a separate countdown component reads it. A loan first notes the player's own
 * weapon state under other keys, and take_back_firestorm restores it from there.
 */
#include "economy/gifts/push_gift.h"

#include <algorithm>

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/time/local_time.h"
#include "core/weapons/weapon_table.h"
#include "economy/gifts/owed_prizes.h"
#include "economy/shop/weapon_shop.h"
#include "economy/time_text.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr int timed_gift_seconds = 10 * 60;
constexpr int firestorm = WeaponId::top_primary;
constexpr std::string_view former_primary_key = "lastweaponprimaria";

std::string former_level_key(WeaponStat stat) {
    return "pre_" + save_key::weapon_level(firestorm, stat);
}

// Writes the choice to the save store and to the manager's ids, so that the two agree.
void equip_primary(int weapon) {
    SaveLoadData::saveInt(save_key::primary_weapon, weapon);
    SaveLoadData::saveInt(save_key::selected_weapon, weapon);
    weapons_manager().load_if_needed();
    weapons_manager().id_arma_primaria = weapons_manager().id_arma_selected = weapon;
}

// Has to run before the loan changes anything, as it copies the primary weapon, the ownership and
// the levels that take_back_firestorm puts back.
void note_weapons_before_firestorm() {
    SaveLoadData::saveInt(former_primary_key, SaveLoadData::loadInt(save_key::primary_weapon));
    SaveLoadData::saveInt(save_key::owns_top_primary,
                          SaveLoadData::loadInt(save_key::weapon_unlocked(firestorm)));
    for (const WeaponStat stat : weapon_stats)
        SaveLoadData::saveInt(former_level_key(stat),
                              SaveLoadData::loadInt(save_key::weapon_level(firestorm, stat)));
}

void show_welcome_weapon_in_shop() {
    cinderwake().is_ui_window_opened = false;
    open_shop_on(WeaponId::welcome_gift);
}

}  // namespace

// Depends on the values noted when the loan began. It leaves the loan's end key alone, and
// lend_firestorm notes the weapons afresh only when that key is gone.
void take_back_firestorm() {
    equip_primary(SaveLoadData::loadInt(former_primary_key));
    // A player who owned the weapon before the loan keeps it and only gets the old levels back.
    if (SaveLoadData::loadInt(save_key::owns_top_primary) == 0)
        SaveLoadData::saveInt(save_key::weapon_unlocked(firestorm), 0);
    for (const WeaponStat stat : weapon_stats)
        SaveLoadData::saveInt(save_key::weapon_level(firestorm, stat),
                              SaveLoadData::loadInt(former_level_key(stat)));
}

void AppoxeeRewardUI::describe(Schema& schema) {
    schema.field("premio_type1", &AppoxeeRewardUI::premio_type1);
    schema.field("premio_type2", &AppoxeeRewardUI::premio_type2);
    schema.field("premio_type3", &AppoxeeRewardUI::premio_type3);
    schema.field("premio_type4", &AppoxeeRewardUI::premio_type4);
    schema.field("gold_icon", &AppoxeeRewardUI::gold_icon);
    schema.field("money_icon", &AppoxeeRewardUI::money_icon);
    schema.field("premio_type1_text", &AppoxeeRewardUI::premio_type1_text);
    schema.field("premio_type2_counter_text", &AppoxeeRewardUI::premio_type2_counter_text);
    schema.field("premio_type4_counter_text", &AppoxeeRewardUI::premio_type4_counter_text);
    schema.message("close", &AppoxeeRewardUI::close);
}

void AppoxeeRewardUI::on_start() {
    log_debug("OPEN APPOXEE REWARD");
    // The exchange takes the code out of the shared state, so a later window does not grant the
    // same gift again.
    const std::string code = std::exchange(cinderwake().PUSH_GIFT, "");
    cinderwake().PUSH_active = false;
    for (const int amount : {1000, 2000, 5000}) {
        // The code "2000coins" matches the second amount and owes 2000 money. A code that matches
        // nothing here or below grants nothing.
        if (code == format("{}coins", amount)) give_currency(Prize::money, amount);
    }
    if (code == "10gold") give_currency(Prize::gold, 10);
    if (code == "m16free") give_welcome_weapon();
    if (code == "doublecoins") give_double_coins();
    if (code == "firestorm10min") lend_firestorm();
}

void AppoxeeRewardUI::give_currency(Prize currency, int amount) {
    premio_type1->set_active(true);
    money_icon->set_active(currency == Prize::money);
    gold_icon->set_active(currency == Prize::gold);
    premio_type1_text->set_number(amount);
    owe_prize(currency, amount);
}

void AppoxeeRewardUI::give_welcome_weapon() {
    premio_type1->set_active(true);
    premio_type3->set_active(true);
    give_secondary_weapon(WeaponId::welcome_gift);
    // The weapon is already the player's; this only makes close lead to the shop.
    m16free = true;
}

void AppoxeeRewardUI::give_double_coins() {
    premio_type2->set_active(true);
    cinderwake().multiplier_coins = 2;
    start_countdown(double_coins_end_key);
}

void AppoxeeRewardUI::lend_firestorm() {
    premio_type4->set_active(true);
    // A second loan during the first must not take the lent levels for the player's own.
    if (!preferences().has(firestorm_end_key)) note_weapons_before_firestorm();
    // Follows the note of the former primary weapon, which this overwrites.
    equip_primary(firestorm);
    for (const WeaponStat stat : weapon_stats)
        SaveLoadData::saveInt(save_key::weapon_level(firestorm, stat), cinderwake().num_max_status);
    // Makes close reload the main scene.
    firestormfree = true;
    // Comes last because it writes the key that the check above uses to tell whether a loan is
    // already noted.
    start_countdown(firestorm_end_key);
}

void AppoxeeRewardUI::start_countdown(std::string_view end_key) {
    // Counted from now, so a second gift restarts the ten minutes and does not add to them: one
    // given at stamp 1000 ends at 1600.
    installappoxee_date = ConvertTime::now_stamp() + timed_gift_seconds;
    preferences().set_int(end_key, installappoxee_date);
    every(0, 1, "counterdown", &AppoxeeRewardUI::counterdown);
}

// Works from the clock each time, so missed ticks do not make it drift: with an end of 1600, stamp
// 1250 shows 350 seconds, and a time past the end shows zero.
void AppoxeeRewardUI::counterdown() {
    (premio_type2->is_active_self() ? premio_type2_counter_text : premio_type4_counter_text)
        ->set_text(hours_text(std::max(installappoxee_date - ConvertTime::now_stamp(), 0)));
}

void AppoxeeRewardUI::close() {
    // Comes before the shop or a scene change, so the owed currency is already paid by then.
    pay_owed_prizes();
    if (m16free) show_welcome_weapon_in_shop();
    if (firestormfree) load_scene("main");
    object().set_active(false);
}

void appoxee_doblerewardcountdown::describe(Schema& schema) {
    schema.field("countertext", &appoxee_doblerewardcountdown::countertext);
    schema.field("isfirestormgif", &appoxee_doblerewardcountdown::isfirestormgif);
}

void appoxee_doblerewardcountdown::on_start() {
    // The clock is read only here; after that each tick takes off one second. If the end has
    // already passed, the value is not positive and the text is never set.
    diference_inseconds = preferences().get_int(isfirestormgif ? firestorm_end_key : double_coins_end_key) -
                          ConvertTime::now_stamp();
    every(0, 1, "counterdown", &appoxee_doblerewardcountdown::counterdown);
}

void appoxee_doblerewardcountdown::counterdown() {
    // Lowers the value before showing it, so 90 seconds left first appears as 89.
    if (diference_inseconds > 0) countertext->set_text(hours_text(--diference_inseconds));
}

void welcomegift::on_start() {
    cinderwake().is_ui_window_opened = true;
}

void welcomegift::close() {
    show_welcome_weapon_in_shop();
}

}  // namespace ashfall
