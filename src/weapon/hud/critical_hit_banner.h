#pragma once

#include "core/state/game_state.h"
#include "platform/scene/component.h"

namespace ashfall {

/// The banner that is shown for a moment after a critical hit.
class CriticalHitUI : public Component {
public:
    static void describe(Schema& schema) {
        schema.field("ui", &CriticalHitUI::ui);
        schema.field("checkOnStart", &CriticalHitUI::checkOnStart);
    }

    void show() {
        ui->set_active(true);
        after(1.5f, "hide", &CriticalHitUI::hide);
    }
    void hide() { ui->set_active(false); }

private:
    void on_start() override {
        hide();
        if (checkOnStart && cinderwake().CriticalHit) show();
    }

    Ref<Object> ui;
    bool checkOnStart = false;  // For the one that rides with a bullet camera.
};

}  // namespace ashfall
