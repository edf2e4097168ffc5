#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/process_state.h"

namespace ashfall {

/// The table of things that can happen to an explorer, and the choice of the next one. The choice follows
/// the table's stories, avoids repeats, and holds loot to ceilings that rise with his time out.
struct ExplorerActions {
    struct ActionData {
        std::string id;       ///< A follow-up's is its parent's with its own number added.
        int hasChildren = 0;  ///< The next event is one of this many follow-ups.
        int porcentaje = 0;
        // Amounts are drawn from below these, but for the three power-ups, which are exact.
        int damageMax = 0;
        int coins = 0;
        int gold = 0;
        int spankys = 0;
        int bullets = 0;
        int radar = 0;
        int dogs = 0;
        int missil = 0;
        int energy = 0;
        std::string title;  ///< English texts are keys of the language tables; the Spanish table has its own.
    };

    /// A table that is malformed, or lacks a row that could be drawn, is logged and left unloaded.
    void Load_Actions();
    /// Sets `myLastAction` and returns true, unless there is no table. `boy_life` is the energy he carries.
    bool random_action(int segundosexplorando, int boy_coins, int boy_gold, int boy_life, int boy_powerups,
                       int boy_dogs, int boy_missiles);
    int money_ceiling(int seconds_out);

    std::vector<ActionData> myActions;
    std::optional<ActionData> myLastAction;
    std::deque<std::string> myLastFiveMasterDecisions;  ///< The last ten ids.
    bool isloaded = false;
};

/// The process's one `ExplorerActions`, made when it is first asked for.
inline ExplorerActions& explorer_actions() {
    return process_wide<ExplorerActions>();
}

}  // namespace ashfall
