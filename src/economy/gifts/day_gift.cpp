/*
 * Runs two daily gift windows that share opening, day ticks, weapon gifts and closing. On start
 * each works out which day it is on, fills its display and grants that day's gift. Money and packs
 * are only recorded as owed at that point, and cerrar pays them; weapons and unlocks take effect
 * at once. Progress is kept in preferences, so it outlives the window: ticketsdaily stores its own
 * day count and a mark for each prize granted, while the explorer window stores the best streak
 * reached.
 */
#include "economy/gifts/day_gift.h"

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "core/utility/activity_log.h"
#include "core/weapons/weapon_table.h"
#include "economy/gifts/owed_prizes.h"
#include "economy/shop/weapon_stand.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

struct DayPrize {
    int money = 0;
    Prize extra = Prize::gold;
    int extra_amount = 0;
};

// Indexed by the day count from 0, so a count of 2 gives 1000 money and 3 radar cells.
// show_prize_row needs one label more than there are entries here.
constexpr std::array<DayPrize, 4> day_prizes{{{500, Prize::gold, 10},
                                              {750, Prize::slow_motion, 3},
                                              {1000, Prize::radar_cells, 3},
                                              {2000, Prize::hollow_bullets, 3}}};
constexpr int missiles_with_launcher = 8;
constexpr int explorer_pack = 3;
constexpr int broken_streaks_allowed = 1;
constexpr float day_box_spacing = 9;
constexpr float tomorrow_scale = 2.5f;

constexpr std::string_view count_key = "dayslogged";
constexpr std::string_view last_day_key = "lastdaylogged";
constexpr std::string_view broken_streaks_key = "resetDaysLogged";
constexpr std::string_view best_streak_key = "lastMaxDayLogged";

// Marks a day's prize as granted, so that opening the window again on the same count does not
// grant it twice.
std::string paid_key(int day) {
    return format("d{}", day);
}

bool has_prize(int day) {
    return day >= 0 && day < std::ssize(day_prizes);
}

}  // namespace

void diasmarcados::describe(Schema& schema) {
    schema.field("diatext", &diasmarcados::diatext);
    schema.field("marcado", &diasmarcados::marcado);
}

void diasmarcados::marcar(std::string_view day, bool done) {
    // The number and the mark exclude each other: a done box shows only the mark.
    diatext->object().set_active(!done);
    diatext->set_text(day);
    marcado->set_active(done);
}

void DayGiftWindow::describe(Schema& schema) {
    schema.field("daysleft_text", &DayGiftWindow::daysleft_text);
    schema.field("checkdays", &DayGiftWindow::checkdays);
    schema.message("cerrar", &DayGiftWindow::cerrar);
}

void DayGiftWindow::open(int day) {
    cinderwake().is_ui_window_opened = true;
    screen_capture().logger_add_line(format("SE ABRE REGALO DIARIO. DIA LOGUEADO:{}", day));
}

void DayGiftWindow::tick_up_to(int day) const {
    // The day itself is included, so day 2 ticks the first three marks; a day past the end ticks
    // them all.
    for (int i = 0; i < std::ssize(checkdays); ++i) checkdays[i]->set_active(i <= day);
}

void DayGiftWindow::give_weapon(int weapon) {
    give_secondary_weapon(weapon);
    // The missiles are paid straight away and do not wait in the owed prizes.
    if (weapon == WeaponId::missile_launcher) pay_prize(Prize::missiles, missiles_with_launcher);
    reloadscene = true;
}

void DayGiftWindow::cerrar() {
    cinderwake().is_ui_window_opened = false;
    cinderwake().show_daily_reward = false;
    // Paid before the scene can be reloaded, so that the reloaded menu starts with the prizes
    // already handed over.
    pay_owed_prizes();
    reloadscene ? load_scene("main") : object().set_active(false);
}

void ticketsdaily::describe(Schema& schema) {
    // Registers the shared fields and the cerrar message, which would otherwise be missing from
    // this window.
    DayGiftWindow::describe(schema);
    schema.field("arma_ref_pos", &ticketsdaily::arma_ref_pos);
    schema.field("weaponname_text", &ticketsdaily::weaponname_text);
    schema.field("weaponname_text_days", &ticketsdaily::weaponname_text_days);
    schema.field("weaponname2_text", &ticketsdaily::weaponname2_text);
    schema.field("daysleft_words", &ticketsdaily::daysleft_words);
    schema.field("waittext_obj", &ticketsdaily::waittext_obj);
    schema.field("rewardtext_obj", &ticketsdaily::rewardtext_obj);
    schema.field("template_diasmarcados", &ticketsdaily::template_diasmarcados);
    schema.field("daysobj", &ticketsdaily::daysobj);
    schema.field("day0_text", &ticketsdaily::day0_text);
    schema.field("day1_text", &ticketsdaily::day1_text);
    schema.field("day2_text", &ticketsdaily::day2_text);
    schema.field("day3_text", &ticketsdaily::day3_text);
    schema.field("day4_text", &ticketsdaily::day4_text);
}

void ticketsdaily::on_start() {
    actualday = cinderwake().actualday;
    dayslogged = preferences().get_int(count_key);
    lastdaylogged = preferences().get_int(last_day_key);
    log_debug("actualday: {}\ndayslogged: {}\nlastdaylogged: {}", actualday, dayslogged, lastdaylogged);
    if (preferences().get_int("nuevoDaysLogged") == 1) {
        // The window never opens in this case, but cerrar still clears the flags and pays whatever
        // an earlier window left owed.
        if (!count_strictly()) return cerrar();
    } else if (dayslogged < actualday) {
        preferences().set_int(count_key, ++dayslogged);
    }

    log_debug("dia logueado= {}", dayslogged);
    open(dayslogged);
    show_weapon_goal();
    show_prize_row();
    grant_prize();
}

// Opened last on day 5, a visit on day 6 has a gap of 1 and adds one to the count; a visit on day
// 7 has a gap of 2 and drops it to 0.
bool ticketsdaily::count_strictly() {
    if (dayslogged >= actualday) return true;
    const int gap = actualday - lastdaylogged;
    log_debug("diaantes: {}", gap);
    dayslogged = gap < 2 ? dayslogged + 1 : 0;
    // Both values are saved before the broken streaks are checked, so even a refused visit
    // restarts the count from this day.
    preferences().set_int(last_day_key, actualday);
    preferences().set_int(count_key, dayslogged);
    if (gap < 2) return true;

    const int broken = preferences().get_int(broken_streaks_key) + 1;
    // The first break gives 1 and is allowed; the second gives 2 and is refused.
    if (broken > broken_streaks_allowed) return false;
    preferences().set_int(broken_streaks_key, broken);
    // Forgetting the marks lets the player earn the prizes again from day 0.
    for (int day = 0; has_prize(day); ++day) preferences().remove(paid_key(day));
    return true;
}

void ticketsdaily::show_weapon_goal() {
    const auto owns = [](int weapon) {
        return SaveLoadData::loadInt(save_key::weapon_unlocked(weapon)) == 1;
    };
    // The goals follow ownership, not the day count: a player who already has the launcher goes
    // straight on to the second weapon, and the row of prizes is hidden.
    const bool is_first_goal = !owns(WeaponId::missile_launcher);
    const int weapon = is_first_goal ? WeaponId::missile_launcher : WeaponId::loyalty_gift;
    const int goal = is_first_goal ? dia1premio : dia2premio;
    daysobj->set_active(is_first_goal);
    // Only copies of the template are shown, and show_day_boxes activates each of them.
    template_diasmarcados->set_active(false);
    if (owns(weapon)) return;

    showWeapon(weapon);
    const bool is_won = dayslogged >= goal;
    waittext_obj->set_active(!is_won);
    rewardtext_obj->set_active(is_won);
    // The weapon is unlocked here, so the next opening finds it owned and turns to the next goal,
    // or shows none. The countdown below is for goals not yet reached.
    if (is_won) return give_weapon(weapon);
    daysleft_text->set_number(goal - dayslogged);
    daysleft_words->set_text(load_language().gettext_counted("Days until you get", goal - dayslogged));
    show_day_boxes(goal);
}

void ticketsdaily::showWeapon(int id) {
    for (const Ref<Text>& name : {weaponname_text, weaponname_text_days, weaponname2_text})
        name->set_text(weapons_manager().shown_name(id));
    show_on_stand(id, arma_ref_pos);
}

void ticketsdaily::show_day_boxes(int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Object> box = duplicate(*template_diasmarcados, template_diasmarcados->parent());
        box->set_local_position(template_diasmarcados->local_position() +
                                axis::right * (day_box_spacing * static_cast<float>(i)));
        box->set_active(true);
        // For a goal of 4 and a count of 1, the boxes run 4, 3, 2, 1 from the left and only the
        // first is marked.
        box->component<diasmarcados>()->marcar(std::to_string(count - i), i < dayslogged);
    }
}

void ticketsdaily::show_prize_row() {
    const std::array labels{day0_text, day1_text, day2_text, day3_text, day4_text};
    day0_text->set_text(dayslogged == 0 ? load_language().gettext("TODAY") : "");
    for (int day = 1; day < std::ssize(labels); ++day)
        labels.at(day)->set_text(load_language().gettext(format("DAY {}", day)));
    if (!has_prize(dayslogged)) return;
    tick_up_to(dayslogged);
    // Safe from overrun because has_prize stops at count 3, which gives the fifth and last label.
    Text& next = *labels.at(dayslogged + 1);
    next.set_text(load_language().gettext("TOMORROW"));
    next.object().set_local_scale(Vec3(tomorrow_scale));
}

void ticketsdaily::grant_prize() const {
    if (!has_prize(dayslogged) || preferences().has(paid_key(dayslogged))) return;
    // Marks the day and records the debt; the money itself arrives in cerrar.
    preferences().set_int(paid_key(dayslogged), 1);
    const DayPrize& prize = day_prizes.at(dayslogged);
    owe_prize(Prize::money, prize.money);
    owe_prize(prize.extra, prize.extra_amount);
}

void ticketsdailyExplorer::on_start() {
    const int streak = cinderwake().dayslogged;
    daysleft_text->set_text(
        format("{}: {}", load_language().gettext("Dias consecutivos jugados"), streak + 1));
    log_debug("TICKETDAILY:{}", streak);
    // Only a new best is rewarded. With a best of 2, a streak of 3 sets dia_premiado to 3, while a
    // streak of 1 leaves it at 0.
    if (preferences().get_int(best_streak_key) < streak)
        preferences().set_int(best_streak_key, dia_premiado = streak);
    open(streak);
    // Ticks the best streak, not the current one, so days already earned stay ticked after a
    // break.
    tick_up_to(preferences().get_int(best_streak_key));
    grant_prize();
}

void ticketsdailyExplorer::grant_prize() {
    switch (dia_premiado) {
        // Also reached when no new best was set; it then only writes the same 1 again.
        case 0: return preferences().set_int(preference_key::explorer_available(1), 1);
        case 1: return owe_prize(Prize::slow_motion, explorer_pack);
        case 2: return preferences().set_int(preference_key::explorer_available(2), 1);
        case 3: return owe_prize(Prize::hollow_bullets, explorer_pack);
        case 4: return give_weapon(WeaponId::missile_launcher);
        case 5: return preferences().set_int(preference_key::explorer_available(3), 1);
        default: return;
    }
}

void ticketsdailyExplorer::cerrar() {
    log_debug("TICKETDAILY, dia premiado:{}", dia_premiado);
    // Created before the base class closes this window, and only if none is there yet. Day 0 gives
    // no weapon, so closing hides the window without reloading the scene.
    if (dia_premiado == 0 && !find_object("ui_explorer")) instantiate("Prefabs/ui_explorer");
    DayGiftWindow::cerrar();
}

}  // namespace ashfall
