/*
 * Gives each panel button a method without parameters, since the amounts and gift names are fixed
 * here and passed to two shared helpers, skip_explorers_ahead and push.
 */
#pragma once

#include "services/developer/cheats.h"

namespace ashfall {

/// A window of cheats, which the options add to themselves in developer mode.
class developerUI : public CheatEntries {
public:
    static void describe(Schema& schema);

    void MODO_ZOMBIE();
    void minuslife();
    void TryToHardResetRoadMap();

    void reset_explorer();
    void add10minutes_explorer() { skip_explorers_ahead(600); }
    void add60minutes_explorer() { skip_explorers_ahead(3600); }
    // The skips are in seconds: 24 times 3,600 is 86,400.
    void add24horas_explorer() { skip_explorers_ahead(86'400); }

    void push_doublecoins() { push("doublecoins", "doble Coins"); }
    void push_5000coins() { push("5000coins", "5000 coins"); }
    void push_10gold() { push("10gold", "10 golds"); }

    void ver_logger();
    [[noreturn]] void forceError();

private:
    static void skip_explorers_ahead(int seconds);
    static void push(std::string_view gift, std::string_view description);
    void open_window() { window->set_active(true); }
    void close_window() { window->set_active(false); }

    // Filled through the field that describe registers; opening and closing both use it directly,
    // so it must be set beforehand.
    Ref<Object> window;
};

}  // namespace ashfall
