/*
 * Moves the aim's sensitivity up or down and shows it as a row of lit marks. Start-up and both
 * buttons lead to update_sensibilidad, which redraws the marks, saves the value and hands it to a
 * weapon if the scene has one.
 */
#include "frontend/options/sensitivity.h"

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "frontend/options/player_settings.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {

void ui_sensiblidad_desp::describe(Schema& schema) {
    schema.field("sensibilidad_container", &ui_sensiblidad_desp::sensibilidad_container);
    schema.message("aumenta_sensibilidad", &ui_sensiblidad_desp::aumenta_sensibilidad);
    schema.message("reduce_sensiblidad", &ui_sensiblidad_desp::reduce_sensiblidad);
}

void ui_sensiblidad_desp::on_start() {
    update_sensibilidad(stored_sensitivity());
}

void ui_sensiblidad_desp::aumenta_sensibilidad() {
    update_sensibilidad(stepped_sensitivity(sensi, 1));
}

void ui_sensiblidad_desp::reduce_sensiblidad() {
    update_sensibilidad(stepped_sensitivity(sensi, -1));
}

void ui_sensiblidad_desp::update_sensibilidad(float value) {
    sensi = value;
    // Counts whole steps above the minimum. Rounding absorbs the small float error that repeated
    // stepping leaves, so 2.9999 still counts as 3.
    const int step =
        round_to_int((value - cinderwake().move_sensibilidad_min) / cinderwake().move_sensibilidad_scalon);
    // Marks count from 0, so the minimum still lights one mark and step 3 lights four.
    for (int mark = 0; mark < sensibilidad_container->child_count(); ++mark)
        sensibilidad_container->child(mark).component<Renderer>()->set_enabled(step >= mark);
    SaveLoadData::saveFloat(save_key::aim_sensitivity, sensi);
    if (const Ref<AutoFireCS> weapon = find_component<AutoFireCS>()) weapon->move_sensibilidad = sensi;
    log_debug("sensi:{}", value);
}

}  // namespace ashfall
