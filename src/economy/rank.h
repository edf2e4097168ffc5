#pragma once

#include <string>

#include "core/save/save_keys.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

class FillBar;
class Text;

/// The player's rank: its whole part as a number, its fraction on a bar. Passing a whole number refills
/// the energy and opens the rank-up box. A level test changes nothing but the display.
class rankcontrol : public Component {
public:
    static void describe(Schema& schema);

    void updatevalue();
    void updateprogressbar(float value);
    /// Stores the new rank at once. If it is a higher one, its box opens after `delay`.
    void suma(float points, float delay, bool save = true);
    void pasadenivel();
    /// For a screen that is being left before the box has opened: gives what the box would have.
    void settle_level_up();

    /// Pays gold.
    void TryToAddCoins(int amount);
    void TryToHideRankedScreen();

    float actual = 0;

private:
    void on_start() override { updatevalue(); }
    void sumando();

    Ref<Text> rank_text;
    Ref<FillBar> progressbar;
    std::string variabletoload{save_key::rank};
    Template panel_levelup_template;
    Ref<Object> panel_levelup;
    float temp = 0;
    float diference = 0;
};

}  // namespace ashfall
