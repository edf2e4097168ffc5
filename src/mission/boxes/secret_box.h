#pragma once

#include "core/state/constants.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace ashfall {

/// What a box can hold, in the order in which the game's tables number it.
enum class BoxPrize { money, gold, slow_motion, hollow_bullets, radar_cells, dogs };
inline constexpr int box_prize_count = 6;

/// Adds a prize to the player's saved stock.
void bank(BoxPrize prize, int amount);
/// The shove that a shot gives a box.
void push_box(const Object& box, Vec3 direction, Vec3 point);

/// The box that lies somewhere in every mission. Shooting it opens a dialog with its prize.
class boxhelp : public Component {
public:
    static void describe(Schema& schema);

    void desactivarCaja(Vec3 fuerza, Vec3 punto, bool should_reload);

    bool isActive = true;  ///< Not shot yet.
    BoxPrize tipo_premio = BoxPrize::money;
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
