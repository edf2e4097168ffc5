#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// Shows the weapon that the mission lent, and the way to the shop. It lies below the results screen,
/// which does the leaving, because it has rewards to pay first.
class ui_box_arma : public Component {
public:
    static void describe(Schema& schema);

    void go_to_weapon_shop();
    /// Only closes the box.
    void go_to_main_menu();

private:
    void on_create() override;

    int id_arma_cedida = 0;
    Ref<Object> arma_ref_pos;
    Ref<Text> arma_name;
    Ref<Text> weapon_description;
};

}  // namespace ashfall
