#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// Shows the stock of one consumable, with a warning when it runs low. Of several flags, the last counts.
class ui_consumibles : public Component {
public:
    static void describe(Schema& schema);

    /// For whoever has changed a stock.
    static void update_all();
    void update_values();

private:
    void on_start() override { update_values(); }
    int stock() const;

    bool spankys = false;
    bool hollow_bullets = false;
    bool missiles = false;  ///< Counts only once the launcher is owned.
    bool dogs = false;
    bool radarcells = false;
    Ref<Text> ui_value;
    bool activawarningifzero = false;
    Ref<Object> warningzero;
};

}  // namespace ashfall
