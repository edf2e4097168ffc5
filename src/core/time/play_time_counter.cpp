/*
 * Counts seconds of play in the game state with a repeating timer and moves them into the saved
 * total when the game goes to the background. The timer is cancelled there and started again on
 * return, so time spent in the background is not counted.
 */
#include "core/time/play_time_counter.h"

#include "core/save/save_keys.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"

namespace ashfall {
namespace {

constexpr std::string_view counter_timer = "contador";

}  // namespace

void ContadorSegundos::contador() {
    ++cinderwake().contadorsegundosjugados;
}

void ContadorSegundos::on_start() {
    object().keep_across_scenes();
    start_counting();
}

void ContadorSegundos::on_enable() {
    log_debug("CONTADOR DE SEGUNDOS ENABLE");
}

void ContadorSegundos::on_disable() {
    log_debug("CONTADOR DE SEGUNDOS DISABLE");
    cancel(counter_timer);
}

void ContadorSegundos::on_background(bool in_background) {
    if (in_background) {
        save_total();
        cancel(counter_timer);
    } else {
        log_debug("TIEMPO SE REANUDA");
        start_counting();
    }
}

void ContadorSegundos::start_counting() {
    // Start and resume both come through here, so the old timer is cancelled first to keep a
    // single one running.
    cancel(counter_timer);
    every(1, 1, counter_timer, &ContadorSegundos::contador);
}

void ContadorSegundos::save_total() {
    const int before = preferences().get_int(preference_key::seconds_played);
    // Emptying the counter keeps seconds from being added twice: 100 saved and 40 counted give
    // 140, and 25 more later give 165.
    const int total = before + std::exchange(cinderwake().contadorsegundosjugados, 0);
    preferences().set_int(preference_key::seconds_played, total);
    log_debug("tiempo de juego iniital:{}       tiempo de juego final:{}", before, total);
}

}  // namespace ashfall
