/*
 * Drives the game from screen to screen in a loop: it looks at the scene shown, does one thing
 * there, waits half a second and checks the log. A mission is played whole within one such step,
 * and its result stays in `pending_` until the main menu or mission select reports it. Money, gold
 * and levels are read from the save whenever they are needed. Two counters of steps end the career
 * with an error when it stands still or goes round in circles.
 */
#include "drive/career.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "core/missions/mission_record.h"
#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/weapons/weapon_table.h"
#include "drive/buttons.h"
#include "drive/career_player.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "drive/marksman.h"
#include "drive/session.h"
#include "frontend/notes/story_notes.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace ashfall {
namespace career_detail {
namespace {

/// Steps on one screen without getting anywhere, after which the career is stuck.
constexpr int patience_steps = 200;
constexpr double mission_seconds = 300;
/// Steps between two missions, after which the career is going round in circles.
constexpr int most_steps_between_missions = 2000;

/// What closes a box or takes what it gives, best first: continuing, collecting and agreeing, never a
/// video. Paths are in small letters, captions in capitals.
constexpr std::array answers{"btn_rank_continue", "btn_got_it", "btn_exit",  "btn_ok",    "btn_dismiss",
                             "btn_continue",      "btn_close",  "COLLECT",   "OK",        "DECLINE",
                             "CONTINUE",          "NO",         "NO THANKS", "btn_expire"};

/// The damage of a weapon at the level that the save holds.
float power_of(int weapon) {
    // The share of the way from the lowest damage to the highest. With 5 levels, 100 at the bottom
    // and 200 at the top, level 2 gives 100 + 100 * 2/5 = 140. Without the casts the division
    // would give 0 below the top level.
    const float share = static_cast<float>(level_of(weapon, WeaponStat::power)) /
                        static_cast<float>(cinderwake().num_max_status);
    return weapons_manager().damageShoot[weapon] +
           (weapons_manager().damageShoot_max[weapon] - weapons_manager().damageShoot[weapon]) * share;
}

bool is_extreme_mode_open() {
    return SaveLoadData::loadInt(save_key::extreme_mode) > 0;
}

/// The story note that counts the slow motions used; until it is won, the player uses and buys them.
constexpr int slow_motion_note = 11;

// The pack is priced in money or in gold, so the price is held against the matching purse. Having
// exactly the price is enough.
bool can_buy_slow_motion() {
    const int pack = WeaponId::slow_motion;
    const int purse = weapons_manager().ismoneyorgold[pack] == Currency::gold ? gold() : money();
    return !is_note_won(slow_motion_note) && weapons_manager().price[pack] <= purse;
}

}  // namespace

int money() {
    return SaveLoadData::loadInt(save_key::money);
}

int gold() {
    return SaveLoadData::loadInt(save_key::gold);
}

int level_of(int weapon, WeaponStat stat) {
    return SaveLoadData::loadInt(save_key::weapon_level(weapon, stat));
}

// The array has to follow the order of `stats`, because a stat's place there is its index here:
// zoom is third in both. A stat missing from `stats` would make `at` throw.
int level_needed(WeaponStat stat) {
    const std::array needed{
        weapons_manager().status_power_needed(), weapons_manager().status_stability_needed(),
        weapons_manager().status_zoom_needed(), weapons_manager().status_capacidad_needed()};
    return needed.at(static_cast<std::size_t>(std::ranges::find(stats, stat) - stats.begin()));
}

int upgrade_price(WeaponStat stat, int level) {
    switch (stat) {
        case WeaponStat::power: return weapons_manager().mejora_power_selected(level);
        case WeaponStat::stability: return weapons_manager().mejora_stability_selected(level);
        case WeaponStat::zoom: return weapons_manager().mejora_zoom_selected(level);
        case WeaponStat::capacity: return weapons_manager().mejora_capacity_selected(level);
    }
    // Reached only by a value outside the four stats, since each case returns.
    return 0;
}

bool is_mission_scene() {
    return scene_name().starts_with("room");
}

// `steps` starts again whenever the place changes, while `steps_since_mission_` goes back to 0
// only when a mission is reported. The first catches a screen where nothing happens, the second a
// round of screens that keeps changing but never leads to a mission.
void Career::run() {
    std::string place;
    for (int steps = 0; !is_finished(); ++steps) {
        const std::string now = describe_place();
        if (now != place) steps = 0;
        place = now;
        if (steps > patience_steps || ++steps_since_mission_ > most_steps_between_missions)
            throw std::runtime_error(format("stuck on {}", describe_stuck()));
        // Set before the step, so a handler sees 0 on its first step on a screen. `at_upgrades`
        // needs that to know that a new visit has begun.
        steps_on_screen_ = scene_name() == screen_ ? steps_on_screen_ + 1 : 0;
        screen_ = scene_name();
        step();
        // Checked and then emptied at every step, so that a complaint in the log comes up right
        // after the step that led to it.
        session_.check_log();
        session_.forget_log();
    }
    fmt::print("{} missions, {} won; {:.1f} hours of waiting; extreme mode {}\n", played_, won_,
               clock_moved_ / 3600, is_extreme_mode_open() ? "open" : "closed");
    std::fflush(stdout);
}

// Ends only on a home screen with nothing pending, so the last mission is reported before the loop
// stops, even when it is the one that opens the extreme mode.
bool Career::is_finished() const {
    const bool home = scene_name() == "main" || scene_name() == "missions";
    return home && !pending_ && (played_ >= most_missions_ || is_extreme_mode_open());
}

// What counts as getting somewhere. Money is part of it, so a purchase or a reward gives the
// player fresh patience without a change of scene.
std::string Career::describe_place() const {
    return format("{} {} {} {}", scene_name(), played_, money(), cinderwake().is_ui_window_opened);
}

std::string Career::describe_stuck() const {
    std::string buttons;
    for (const Ref<Button>& button : reachable_buttons()) buttons += " " + button->object().path();
    return format("{}{} after mission {}-{}-{}; its buttons:{}", scene_name(),
                  cinderwake().is_ui_window_opened ? " with a window open" : "", load_mission().mission_map,
                  load_mission().mission_type, load_mission().number_mission, buttons);
}

void Career::step() {
    // The `||` is there for its order: the caption is tried only when the path could not be
    // tapped.
    if (scene_name() == "consent")
        tap_if_possible("ACCEPT") || tap_text_if_possible("ACCEPT");
    else if (is_mission_scene())
        in_mission();
    else if (scene_name() == "main")
        at_main_menu();
    else if (scene_name() == "missions")
        at_mission_select();
    else if (scene_name() == "tienda")
        at_shop();
    else if (scene_name() == "improveweapon")
        at_upgrades();
    else
        answer_window();
    session_.wait(seconds_between_steps);
}

// Turns the exception of a failed tap into false, so that callers can try one caption after
// another.
bool Career::tap_text_if_possible(std::string_view words) {
    try {
        tap_text(words);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Tries a walkthrough's prompt first, then the known answers in their order, then a way out. It
// taps at most one thing, and callers leave the rest for a later step when it returns true.
bool Career::answer_window() {
    if (const Ref<Object> control = prompted_control()) {
        // A walkthrough that leads to the upgrades wants something upgraded; power matters most.
        if (control->name() == "button_mejorarweapon") guided_stat_ = WeaponStat::power;
        // A plain `tap`, unlike the others here: if the prompted control cannot be reached, the
        // exception ends the career.
        tap(control->path());
        return true;
    }
    for (const std::string_view answer : answers) {
        // "btn_ok" has small letters and is tapped as a path; "OK" has none and is looked for as a
        // caption.
        const bool is_text = answer.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
        if (is_text ? tap_text_if_possible(answer) : tap_if_possible(answer)) return true;
    }
    // With no window open, a way out would belong to the screen itself, and tapping it would leave
    // the screen.
    if (!cinderwake().is_ui_window_opened) return false;
    for (const Ref<Button>& button : reachable_buttons()) {
        if (is_way_out(*button) && try_tap(*button)) return true;
    }
    return false;
}

// Until the game is over, one call plays the mission to its end and notes the result. The steps
// after that come back here with the game over and tap through the results.
void Career::in_mission() {
    if (cinderwake().status_game != GameStatus::over) {
        // The opening film hands over to the first day.
        if (!shown_objects("MODEINTRO/bars/introtext").empty()) {
            tap_if_possible("MODEINTRO/bars/btn_continue");
            return;
        }
        // Noted before playing, along with the power and the weapon, so that the report describes
        // the mission as it was started.
        pending_ =
            Played{load_mission().mission_map, load_mission().mission_type, load_mission().number_mission};
        power_ = weapons_manager().selected_actual_power;
        weapon_ = weapons_manager().id_arma_selected;
        // Power-ups are for a hard mission, or for the note that wants them used.
        const bool helps = hard_ || !is_note_won(slow_motion_note);
        autoplay(mission_seconds, {.opens_boxes = true,
                                   .uses_power_ups = helps,
                                   .buys_slow_motion = helps && can_buy_slow_motion()});
        // Either panel settles the result. Only the one for a win makes it a win.
        session_.play_until(
            [] { return !shown_objects("normal/won").empty() || !shown_objects("normal/lost").empty(); }, 10);
        pending_->won = !shown_objects("normal/won").empty();
        // Mission select compares this with its next choice, so that a retry counts as hard and
        // may use power-ups.
        if (!pending_->won) lost_ = {pending_->region, pending_->type, pending_->number};
        return;
    }
    if (!answer_window()) tap_if_possible("btn_siguiente");
}

// Both home screens call this, as either can follow a mission; clearing `pending_` at the end
// keeps a mission from being counted twice.
void Career::report() {
    if (!pending_) return;
    ++played_;
    won_ += pending_->won;
    steps_since_mission_ = 0;
    // The mission may have paid something, so the same shortfall may be taken to the shop or the
    // upgrades again.
    fixed_ = {};
    fmt::print(
        "{:4} {}-{}-{:<2} {}  money {:7}  gold {:4}  power {:6.1f} {}  primary {} at {:.0f}  waited "
        "{:.1f} h\n",
        played_, pending_->region, pending_->type, pending_->number, pending_->won ? "won " : "lost", money(),
        gold(), power_, weapons_manager().arma_name[weapon_],
        weapons_manager().arma_name[weapons_manager().id_arma_primaria],
        power_of(weapons_manager().id_arma_primaria), clock_moved_ / 3600);
    std::fflush(stdout);
    pending_.reset();
}

void Career::at_main_menu() {
    report();
    if (answer_window()) return;
    // Back at the main menu, an errand from an earlier visit to mission select no longer holds;
    // mission select sets a new one if it needs to.
    errand_ = {};
    tap_if_possible("Mission/button_fire");
}

// Moves the host's clock and keeps the sum for the report. The wait afterwards lets the game run
// on with the new time before anyone looks at the screen.
void Career::move_clock(double seconds) {
    session_.host.clock += seconds;
    clock_moved_ += seconds;
    session_.wait(seconds_between_steps);
}

}  // namespace career_detail

void career(Session& session, int most_missions) {
    career_detail::Career(session, most_missions).run();
}

}  // namespace ashfall
