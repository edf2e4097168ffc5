/*
 * Makes a sprite's alpha follow a sine wave for as long as a consumable lasts, then switches the
 * object off; both messages share this path and differ only in colour.
 */
#include "mission/effects/power_up_overlay.h"

#include "core/state/game_state.h"
#include "platform/ui/sprite.h"

namespace ashfall {

void fxfreezeloop::describe(Schema& schema) {
    schema.field("myfreezecolor", &fxfreezeloop::myfreezecolor);
    schema.field("myredcolor", &fxfreezeloop::myredcolor);
    schema.field("factor", &fxfreezeloop::factor);
    schema.message("activafreeze", &fxfreezeloop::activafreeze);
    schema.message("activared", &fxfreezeloop::activared);
}

void fxfreezeloop::pulse(Color myfinalcolor) {
    // A new power-up replaces the running one; otherwise the old end timer would cut the new pulse
    // short.
    cancel_all_timers();
    every(0.05f, 0.05f, "updating", [this, myfinalcolor] {
        // The absolute value keeps alpha between 0 and 1 and gives two pulses per sine period:
        // with factor 1, one about every 3.14 s.
        const float valor = std::abs(std::sin(game_time() * static_cast<float>(factor)));
        object().component<Sprite>()->color = myfinalcolor.with_alpha(valor);
    });
    after(cinderwake().tiempo_para_consumibles, "cancelfreeze", [this] {
        cancel("updating");
        object().set_active(false);
    });
}

}  // namespace ashfall
