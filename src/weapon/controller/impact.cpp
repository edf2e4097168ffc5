/*
 * Leaves the visible trace of a shot and passes the hit on to whatever reacts to it. leave_mark
 * places the arrow or saw blade of weapons that have one, then bullethole picks an effect by the
 * layer of the struck object and hands boxes to hit_box. Glass and alarmed objects also raise an
 * alarm, and boxes answer according to the game mode.
 */
#include "core/state/game_state.h"
#include "mission/boxes/bonus_box.h"
#include "mission/boxes/secret_box.h"
#include "platform/math/random.h"
#include "weapon/controller/shot.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {

void AutoFireCS::leave_mark(const Shot& shot) {
    if (!shot.hit.object) return;
    // Lifted 0.01 off the surface along its normal, so that a flat mark does not flicker against
    // the face it lies on.
    const Vec3 point = shot.newhitpoint + shot.hit.normal * 0.01f;
    if (shot.flecha) {
        const Vec3 scatter{random_int(-10, 10), random_int(10, 20), random_int(-10, 10)};
        const Ref<Object> arrow =
            instantiate("Prefabs/CW_flecha", point, look_rotation(player->position() + scatter - point));
        // Parented to what it struck, so that the arrow moves with it.
        arrow->set_parent(shot.hit.object);
    }
    if (isCutter) instantiate("Prefabs/effects/saw_blade", point, look_rotation(-object().forward()));
    bullethole(*shot.hit.object, point, look_rotation(shot.hit.normal, axis::down));
}

void AutoFireCS::bullethole(Object& struck, Vec3 point, Quat rotation) {
    switch (struck.layer()) {
        case Layer::scenery:
        case Layer::concrete: instantiate(random_element(concretesplatter), point, rotation); break;
        case Layer::glass:
        case Layer::alarmed:
            instantiate(random_element(struck.layer() == Layer::glass ? glassplatter : concretesplatter),
                        point, rotation);
            struck.root().send("activa_alarma");
            break;
        case Layer::person:
            if (cinderwake().show_bloodfx) instantiate(bloodsplatter, point, object().rotation());
            break;
        case Layer::box: hit_box(struck, point); break;
        default: break;
    }
}

void AutoFireCS::hit_box(Object& box, Vec3 point) {
    --cinderwake().disparos;  // It does not count against the player's accuracy.
    if (cinderwake().MODE_BONUS) {
        if (const auto prize = box.component<bonusbox>()) prize->activarCaja(object().forward(), point);
    } else if (const auto secret = box.component<boxhelp>()) {
        // The former status is kept in the box and the game suspended before the box is told of
        // the hit.
        if (secret->isActive)
            secret->oldstatus = std::exchange(cinderwake().status_game, GameStatus::suspended);
        secret->desactivarCaja(object().forward(), point, bullets_remain <= 1);
    }
}

}  // namespace ashfall
