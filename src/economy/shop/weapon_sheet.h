#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

class FillBar;
class Text;

/// One stat in the shop: its value now, its range over the upgrades, and how that compares with the best.
class WeaponSheetRow : public Component {
public:
    static void describe(Schema& schema);

    Ref<Text> current;
    Ref<Text> minimum;
    Ref<Text> maximum;
    Ref<FillBar> current_bar;
    Ref<FillBar> maximum_bar;
};

/// The figures of the weapon that the shop shows.
class WeaponSheet : public Component {
public:
    static void describe(Schema& schema);

    /// Takes the current values from the table's `shop_` fields. Without `has_current` they read "-".
    void show(int weapon, bool has_current);

private:
    Ref<WeaponSheetRow> power;
    Ref<WeaponSheetRow> zoom;
    Ref<WeaponSheetRow> stability;
    Ref<WeaponSheetRow> capacity;
    Ref<Text> infrared;
    Ref<Text> infrared_maximum;
    Ref<Text> reload_time;
    Ref<Text> fire_interval;
    Ref<Text> critical_rate;
};

}  // namespace ashfall
