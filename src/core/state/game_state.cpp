/*
 * Puts the shared state's mission counters, results and loaned-weapon fields back to their
 * starting values.
 */
#include "core/state/game_state.h"

namespace ashfall {

void Cinderwake::resetgamevalues() {
    // This and the time scale are factors, so their neutral value is 1 and not 0.
    multiplier_bullet_hollow = 1;
    TimeScaleGame = 1;
    has_disparado_humano = false;
    status_game = GameStatus::none;
    iscompleted = false;
    humanos_alcanzados = 0;
    disparos = 0;
    spankys_usados = 0;
    hollowbullets_usados = 0;
    es_arma_cedida = false;
    id_arma_cedida = 0;
    total = 0;
    secretbox_dinero_conseguido = 0;
    headshots = 0;
    zombies_died = 0;
    zombies_objetivo = 0;
    money_objetivo = 0;
    safehumans = 0;
    CriticalHit = false;
    ultimo_zombie.clear();
    ultimo_humanodisparado.clear();
}

}  // namespace ashfall
