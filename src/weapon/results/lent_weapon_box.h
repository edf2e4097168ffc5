#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// Shows the weapon that the mission lent, and the way to the shop. It lies below the results screen,
/// which does the leaving.
class LentWeaponBox : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;
    void close() { object().destroy(); }
    void visit_shop();

    Ref<Object> model_spot;
    Ref<Text> weapon_name;
    Ref<Text> weapon_description;
};

}  // namespace ashfall
