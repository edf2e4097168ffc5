/*
 * Adds points to the saved rank, moves the bar from the old value to the new one, and opens the
 * rank-up box when a whole number is passed. suma stores the result first, then schedules sumando,
 * which steps temp towards actual and ends in updatevalue. The scheduled pasadenivel stands for a
 * reward still owed, which settle_level_up can pay early.
 */
#include "economy/rank.h"

#include <cmath>

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/utility/activity_log.h"
#include "economy/energy_bar.h"
#include "economy/prize.h"
#include "economy/rank_up_box.h"
#include "platform/base/text.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr float filling_steps = 30;
constexpr float filling_tick = 0.1f;

void refill_energy() {
    if (const Ref<HeartsControl> bar = find_component<HeartsControl>())
        bar->update_hearts(HeartsControl::maxHearts);
}

}  // namespace

void rankcontrol::describe(Schema& schema) {
    schema.field("rank_text", &rankcontrol::rank_text);
    schema.field("progressbar", &rankcontrol::progressbar);
    schema.field("variabletoload", &rankcontrol::variabletoload);
    schema.field("panel_levelup_template", &rankcontrol::panel_levelup_template);
    schema.message("updatevalue", &rankcontrol::updatevalue);
}

void rankcontrol::updatevalue() {
    // Stops a running animation, whose next tick would otherwise draw over the saved value.
    cancel("sumando");
    actual = SaveLoadData::loadFloat(variabletoload);
    diference = 0;
    updateprogressbar(actual);
}

void rankcontrol::updateprogressbar(float value) {
    rank_text->set_number(floor_to_int(value));
    // A rank of 3.25 shows the number 3 and a bar at 0.25.
    progressbar->set_value(value < 1 ? value : value - std::floor(value));
}

void rankcontrol::suma(float points, float delay, bool /*save*/) {
    temp = SaveLoadData::loadFloat(variabletoload);
    actual = temp + points;
    // In a level test nothing is stored; the bar still moves, and updatevalue puts the saved rank
    // back at the end.
    if (!cinderwake().MODE_LEVEL_TEST) {
        SaveLoadData::saveFloat(variabletoload, actual);
        // The store rounds, and a rank that is reached only by that must not go without its box.
        actual = SaveLoadData::loadFloat(variabletoload);
        // From 2.9, a gain of 0.3 gives 3.2, and floor 3 > 2 schedules the box. Passing two whole
        // numbers at once still opens one box.
        if (std::floor(actual) > std::floor(temp)) after(delay, "pasadenivel", &rankcontrol::pasadenivel);
    }

    updateprogressbar(temp);
    diference = points / filling_steps;
    cancel("sumando");
    every(0, filling_tick, "sumando", &rankcontrol::sumando);
}

void rankcontrol::sumando() {
    temp += diference;
    // A gain of zero or less ends at the first tick. Otherwise the steps run until temp would pass
    // actual, and updatevalue then shows the exact saved rank.
    diference > 0 && temp <= actual ? updateprogressbar(temp) : updatevalue();
}

void rankcontrol::pasadenivel() {
    if (cinderwake().MODE_LEVEL_TEST) return;
    panel_levelup = instantiate(panel_levelup_template);
    // Stays set until TryToHideRankedScreen clears it.
    cinderwake().is_ui_window_opened = true;
    refill_energy();
    screen_capture().logger_add_line(format("PASA DE RANGO:{}", actual));
}

void rankcontrol::settle_level_up() {
    // Once the box has opened, nothing is scheduled and nothing is paid here, so the reward is not
    // given twice.
    if (!is_scheduled("pasadenivel")) return;
    cancel("pasadenivel");
    refill_energy();
    TryToAddCoins(ui_box_nextrankscript::BASE_GOLD);
}

void rankcontrol::TryToAddCoins(int amount) {
    pay_prize(Prize::gold, amount);
}

void rankcontrol::TryToHideRankedScreen() {
    cinderwake().is_ui_window_opened = false;
    if (panel_levelup) panel_levelup->set_active(false);
}

}  // namespace ashfall
