#pragma once

#include <string>

#include "core/state/constants.h"
#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// The caption of the capacity stat, which for one weapon means something else.
class changeTextconditional : public Component {
public:
    static void describe(Schema& schema);

    /// For the weapon in hand.
    void UpdateText();
    void UpdateText(int id);

private:
    void on_start() override;

    Ref<Text> texto_to_change;
    std::string texto1 = "CAPACIDAD";
    std::string texto2 = "RANGO";
    int weapon_id = WeaponId::missile_launcher;  ///< The one that takes `texto2`.
    bool is_set = false;
};

}  // namespace ashfall
