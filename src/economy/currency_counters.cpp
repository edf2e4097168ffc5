/*
 * Changes a stored balance and animates the number on screen towards it. `change_by` sets both
 * ends of the count, `temp_coins` as shown and `actual_coins` as the goal; timers then move the
 * first towards the second until `finalsuma` stops them and shows the exact amount. `change_by`
 * has to run before a count starts, because it cancels the object's timers.
 */
#include "economy/currency_counters.h"

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

constexpr float count_up_tick = 0.05f;
constexpr float count_down_tick = 0.02f;
constexpr int money_steps_up = 10;
constexpr int money_steps_down = 30;
constexpr int gold_steps = 5;
/// Ends a count of gold whose step has rounded down to nothing.
constexpr float gold_grace_seconds = 1;
constexpr float pulse_scale = 1.5f;

}  // namespace

void CurrencyCounter::describe(Schema& schema) {
    schema.message("updatecoins", &CurrencyCounter::updatecoins);
}

void CurrencyCounter::on_create() {
    money_text = object().component<Text>();
    actual_coins = SaveLoadData::loadInt(variabletoload);
}

void CurrencyCounter::updatecoins() {
    actual_coins = SaveLoadData::loadInt(variabletoload);
    finalsuma();
}

void CurrencyCounter::change_by(int amount, bool is_stored) {
    cancel_all_timers();
    temp_coins = SaveLoadData::loadInt(variabletoload);
    actual_coins = temp_coins + amount;
    if (is_stored) SaveLoadData::saveInt(variabletoload, actual_coins);
}

void CurrencyCounter::count_up(int step, float interval) {
    diference_coins = step;
    every(count_up_tick, interval, "sumandoCoins", &CurrencyCounter::sumandoCoins);
}

void CurrencyCounter::count_down(int step, float interval) {
    diference_coins = step;
    every(interval, interval, "restandoCoins", &CurrencyCounter::restandoCoins);
}

void CurrencyCounter::sumandoCoins() {
    temp_coins += diference_coins;
    // The last step may overshoot, and then the exact amount is shown instead.
    temp_coins > actual_coins ? finalsuma() : money_text->set_number(temp_coins);
}

void CurrencyCounter::restandoCoins() {
    temp_coins -= diference_coins;
    temp_coins > actual_coins ? money_text->set_number(temp_coins) : finalsuma();
}

void CurrencyCounter::finalsuma() {
    cancel_all_timers();
    diference_coins = 0;
    money_text->set_number(actual_coins);
}

void moneycontrol::describe(Schema& schema) {
    CurrencyCounter::describe(schema);
    // Lets a scene point this counter at another save key; `goldcontrol` offers no such field.
    schema.field("variabletoload", &moneycontrol::variabletoload);
}

void moneycontrol::sumacoins(int amount, bool /*save*/) {
    change_by(amount, !cinderwake().MODE_LEVEL_TEST);
    // Below 10 the step would round down to 0 and the count would never end. Adding 25 to 100
    // counts by 2 up to 124, and the next tick shows 125.
    amount < money_steps_up ? finalsuma() : count_up(amount / money_steps_up, count_up_tick);
}

void moneycontrol::restacoins(int amount, bool /*save*/) {
    change_by(-amount, !cinderwake().MODE_LEVEL_TEST);
    amount < money_steps_down ? finalsuma() : count_down(amount / money_steps_down, count_down_tick);
}

void goldcontrol::sumacoins(int amount, bool /*save*/) {
    add(amount, count_up_tick, gold_grace_seconds);
}

void goldcontrol::sumacoins(int amount, bool /*save*/, float interval) {
    add(amount, interval, gold_steps * interval + gold_grace_seconds);
    // A pulse under way goes on. Reading the scale now would take the swollen size as the resting
    // one.
    if (resting_scale) return;
    resting_scale = object().local_scale();
    run(pulse(gold_steps * interval / 2));
}

void goldcontrol::add(int amount, float interval, float time_limit) {
    change_by(amount, true);
    count_up(amount / gold_steps, interval);
    // Adding 3 gives a step of 0, so only this timer ends that count. It must be set after
    // `change_by`, which would cancel it.
    after(time_limit, "finalsuma", [this] { finalsuma(); });
}

void goldcontrol::restacoins(int amount, bool /*save*/) {
    change_by(-amount, true);
    finalsuma();
}

Routine goldcontrol::pulse(float seconds_each_way) {
    for (float time = 0; time < 2 * seconds_each_way; time += delta_time()) {
        // Rises from 0 to 1 and falls back. With 0.5 seconds each way, 0.25 seconds in gives 0.5,
        // a scale of 1.25.
        const float swelling = 1 - std::abs(time / seconds_each_way - 1);
        object().set_local_scale(*resting_scale * blend(1.0f, pulse_scale, swelling));
        co_await next_frame();
    }
    end_pulse();
}

void goldcontrol::end_pulse() {
    // Without a pulse this sets the current scale again, so it can be called at any time.
    object().set_local_scale(resting_scale.value_or(object().local_scale()));
    resting_scale.reset();
}

// Settles the number and the size, so that neither stays halfway.
void goldcontrol::on_disable() {
    finalsuma();
    end_pulse();
}

}  // namespace ashfall
