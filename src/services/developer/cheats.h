#pragma once

#include "platform/scene/component.h"

namespace ashfall {

/// The cheats, resets and tests that the options and the developer panel share. Only the developer panel
/// has buttons for them, but for the reset. Most end by loading a scene, whose start takes up the change.
class CheatEntries : public Component {
public:
    static void describe(Schema& schema);

    /// Forgets the whole game and starts up again.
    void reset_values();
    void unlock_all();
    void notes_unlock();
    void activarModeExtreme();
    void RESET_OFFERS();
    void RESET_WEAPONS_OFFERS();

    void add_coins(int amount);
    void sumadinero();
    void dinero_reset();
    void gold_plus();
    void gold_plus_10();
    void reset_coins();
    void dogsplus();
    void radarcellsplus();
    void fulllife();
    void dog_eachseconds();

    void effects_off();
    void shadow_off();
    void noglow();
    void set60fps();
    void show_ads();

    void exportexcel();
    void TEST_SAVE_ENCRYPTACION();
    void TEST_LOAD_ENCRYPTACION();
    void TEST_ENCRYPTACION_LOOP();

protected:
    static void add_to(std::string_view key, int amount);
    static void reload_menu();
};

}  // namespace ashfall
