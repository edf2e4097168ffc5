/*
 * Plays a run as a loop of one random move, a wait and a row of checks that end it by throwing.
 * One generator, handed on by reference, makes the choices of the moves and of the walk back to
 * the menu, so a single draw added or removed changes what follows under the same seed. The moves
 * reach the game through taps, keys, the host's clock and the ad service, while the checks read
 * the log, the preferences and the scene.
 */
#include "drive/monkey.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "drive/buttons.h"
#include "drive/eyes.h"
#include "drive/hands.h"
#include "drive/session.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/sdk/ad_service.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"

namespace ashfall {
namespace {

constexpr int actions_between_checks = 250;
constexpr int steps_to_find_the_menu = 25;
constexpr double seconds_between_steps = 1.5;
/// A test of the saves reads it back: the real time of the last action, in milliseconds.
constexpr std::string_view heartbeat_key = "monkey_heartbeat";

// The last five may not go below zero either, so a new currency that is spent belongs in this
// list.
constexpr std::array balances{
    save_key::money,          save_key::gold,        preference_key::hearts, save_key::slow_motion,
    save_key::hollow_bullets, save_key::radar_cells, save_key::missiles,     save_key::dogs};

// Twice the center is the size: a center of 640,360 gives points within 1280x720. Braces evaluate
// from left to right, so x is drawn before y.
Vec2 anywhere(Random& chance) {
    const Vec2 size = screen_center() * 2.0f;
    return {chance.real(0, size.x), chance.real(0, size.y)};
}

// The bounds add up, so each branch's share is the gap to the bound before it: 55 in 100 tap a
// button, 10 tap anywhere, 10 drag, 5 swipe, 6 press back, 3 go to the background, 4 move the
// clock and 7 change the outcome of videos.
void act(Session& session, Random& chance) {
    const int roll = chance.whole(0, 100);
    if (roll < 55) {
        const std::vector<Ref<Button>> buttons = reachable_buttons();
        if (!buttons.empty()) try_tap(*buttons.at(chance.whole(0, static_cast<int>(buttons.size()))));
    } else if (roll < 65) {
        tap_at(anywhere(chance));
    } else if (roll < 75) {
        drag(anywhere(chance), {chance.real(-400, 400), chance.real(-300, 300)});
    } else if (roll < 80) {
        const std::array<Vec2, 4> directions{Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, -1}};
        swipe(anywhere(chance), directions.at(chance.whole(0, 4)));
    } else if (roll < 86) {
        hit_key(Key::back);
    } else if (roll < 89) {
        // One frame is played in the background before the clock moves, so the game has left
        // before up to ten minutes pass and returns to find them gone.
        engine().set_background(true);
        engine().step(1.0 / frame_rate());
        session.host.clock += chance.real(0, 600);
        engine().set_background(false);
    } else if (roll < 93) {
        // Half of the jumps stay within ten minutes, the others run from an hour to two days, so
        // both short timers and daily ones come due.
        session.host.clock += chance.whole(0, 2) == 0 ? chance.real(1, 600) : chance.real(3600, 2 * 86400);
    } else {
        using enum AdService::Behaviour;
        const std::array outcomes{complete, close, fail, none};
        // The outcome stays in force for later videos until another roll replaces it.
        ad_service().behaviour = outcomes.at(chance.whole(0, 4));
    }
    session.wait(chance.real(0.05f, 2.0f));
}

// A balance may be kept as text or as a whole number. Text is tried first, and text that does not
// parse counts as 0.
int balance(std::string_view key) {
    const std::string text = preferences().get_text(key);
    if (text.empty()) return preferences().get_int(key);
    return parse_int(text).value_or(0);
}

void check_balances(int action) {
    for (std::string_view key : balances) {
        if (balance(key) < 0)
            throw std::runtime_error(format("after action {}, {} is {}", action, key, balance(key)));
    }
}

/// Leaves by the ways out that a player sees and by the back key, and where neither helps, by trying
/// the buttons that are left, until the main menu is reached with no window over it.
void find_the_main_menu(Session& session, Random& chance, int action) {
    // The menu is looked for before each step, so a game that is already there is left untouched.
    // 25 steps of 1.5 seconds allow 37.5 seconds of play.
    for (int step = 0; step < steps_to_find_the_menu; ++step) {
        if (scene_name() == "main" && !cinderwake().is_ui_window_opened) return;
        const std::vector<Ref<Button>> buttons = reachable_buttons();
        const auto way_out =
            std::ranges::find_if(buttons, [](const Ref<Button>& button) { return is_way_out(*button); });
        // A lesson goes first, and a way out that could not be tapped falls through to the next
        // branches. Those alternate: the back key on even steps, a random button on odd ones, and
        // the back key on both when no button is in reach.
        if (take_a_lesson_step()) {
        } else if (way_out != buttons.end() && try_tap(**way_out)) {
        } else if (step % 2 == 0 || buttons.empty()) {
            hit_key(Key::back);
        } else {
            try_tap(*buttons.at(chance.whole(0, static_cast<int>(buttons.size()))));
        }
        session.wait(seconds_between_steps);
    }
    std::string buttons;
    for (const Ref<Button>& button : reachable_buttons()) buttons += " " + button->object().path();
    throw std::runtime_error(
        format("after action {}, the main menu cannot be reached from {}{}; its buttons:{}", action,
               scene_name(), cinderwake().is_ui_window_opened ? " with a window open" : "", buttons));
}

// The host's clock jumps during a run, so the system's is read. Milliseconds since 1970 do not fit
// in 32 bits, hence the text.
void beat_the_heart() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    preferences().set_text(
        heartbeat_key, std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

}  // namespace

void monkey(Session& session, int actions) {
    Random chance(session.host.seed);
    for (int action = 1; action <= actions; ++action) {
        act(session, chance);
        session.checks.after_line(session.line);
        beat_the_heart();
        session.check_log();
        check_balances(action);
        if (action % actions_between_checks == 0) find_the_main_menu(session, chance, action);
        // Dropped last, so that the checks of this action still have its lines to show.
        session.forget_log();
    }
}

}  // namespace ashfall
