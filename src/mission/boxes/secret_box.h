#pragma once

#include "core/state/constants.h"
#include "economy/prize.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

/// The shove that a shot gives a box.
void push_box(const Object& box, Vec3 direction, Vec3 point);

/// The box that lies somewhere in every mission. Shooting it opens a dialog with its prize.
class boxhelp : public Component {
public:
    static void describe(Schema& schema);

    void desactivarCaja(Vec3 fuerza, Vec3 punto, bool should_reload);

    bool isActive = true;  ///< Not shot yet.
    Prize tipo_premio = Prize::money;
    int premio_valor = 0;
    bool reload_after = false;
    GameStatus oldstatus = GameStatus::playing;

private:
    void on_start() override;
    void abrir_ui();

    Template boxhelp_ui_prefab;
    Ref<Object> particles;
};

}  // namespace ashfall
