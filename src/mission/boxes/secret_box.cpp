/*
 * Chooses the secret box's prize at the start and opens its dialog after the first shot. The prize
 * is fixed before anyone shoots; the dialog later reads it, with reload_after and oldstatus,
 * through its pointer to the box.
 */
#include "mission/boxes/secret_box.h"

#include "core/missions/mission_record.h"
#include "core/state/game_state.h"
#include "mission/boxes/secret_box_dialog.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/physics/rigid_body.h"

namespace ashfall {

void push_box(const Object& box, Vec3 direction, Vec3 point) {
    if (const auto body = box.component<RigidBody>()) body->add_impulse_at(direction * 15.0f, point);
}

void boxhelp::describe(Schema& schema) {
    schema.field("boxhelp_ui_prefab", &boxhelp::boxhelp_ui_prefab);
    schema.field("particles", &boxhelp::particles);
}

void boxhelp::on_start() {
    const bool in_first_campaign =
        load_mission().mission_id <= 1 && load_mission().mission_type == MissionType::campaign;
    // In the first campaign the type stays at its default, money, and only the amount is drawn. In
    // its mission number 2 that amount is then replaced by 100.
    if (!in_first_campaign)
        tipo_premio = static_cast<Prize>(1 + random_element(cinderwake().secretbox_master_types_series));
    premio_valor = tipo_premio == Prize::money ? random_element(cinderwake().secretbox_money_values)
                                               : random_element(cinderwake().secretbox_max_other);
    if (!in_first_campaign) return;

    log_debug("misionpremio");
    if (load_mission().number_mission == 2) premio_valor = 100;
}

void boxhelp::desactivarCaja(Vec3 fuerza, Vec3 punto, bool should_reload) {
    // Only the first shot schedules the dialog and sets reload_after. Later shots still push the
    // box but cannot open a second dialog.
    if (std::exchange(isActive, false)) {
        reload_after = should_reload;
        after(0.5f, "abrir_ui", &boxhelp::abrir_ui);
    }
    if (particles) particles->set_active(false);
    push_box(object(), fuerza, punto);
}

void boxhelp::abrir_ui() {
    // A bite may have ended the mission in the meantime.
    if (cinderwake().status_game != GameStatus::over)
        instantiate(boxhelp_ui_prefab)->component<boxhelp_ui>()->box = this;
}

}  // namespace ashfall
