/*
 * Runs a timed round in which boxes are created before and during play, prizes are added up in
 * totals, and nothing is paid until salir. on_start sets the clock and the first boxes, startbonus
 * starts the two repeating timers, and pasaTiempo stops them when time is up and brings in the
 * prize panel.
 */
#include "mission/modes/bonus_round.h"

#include "core/state/game_state.h"
#include "core/text/language.h"
#include "frontend/loading_overlay.h"
#include "platform/animation/tween.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/ui/text.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

constexpr int first_boxes = 20;
constexpr int best_category = 5;

}  // namespace

void MODEBONUS::describe(Schema& schema) {
    schema.field("secretbox_template", &MODEBONUS::secretbox_template);
    schema.field("timecrono_text", &MODEBONUS::timecrono_text);
    schema.field("diaslogueados_text", &MODEBONUS::diaslogueados_text);
    schema.field("categoriapremios_text", &MODEBONUS::categoriapremios_text);
    schema.field("total_texts", &MODEBONUS::total_texts);
    schema.field("panel_tiempo", &MODEBONUS::panel_tiempo);
    schema.field("panel_premios", &MODEBONUS::panel_premios);
    schema.field("obj_start", &MODEBONUS::obj_start);
    schema.field("obj_finish", &MODEBONUS::obj_finish);
    schema.field("pointB", &MODEBONUS::pointB);
    schema.message("startbonus", &MODEBONUS::startbonus);
    schema.message("salir", &MODEBONUS::salir);
}

void MODEBONUS::on_start() {
    const int days = cinderwake().dayslogged;
    // Each day in a row adds 5 seconds, up to two days: from the default of 30, no days leave 30,
    // one gives 35, and two or more give 40.
    TimeCrono += 5 * std::clamp(days, 0, 2);
    timecrono_text->set_number(TimeCrono);
    diaslogueados_text->set_text(
        format("{}: {}", load_language().gettext("Dias consecutivos jugados"), days));
    // The category is one more than the days and stops at 5: no days show 1, four or more show 5.
    categoriapremios_text->set_text(
        format("{}: {}", load_language().gettext("Categoria de Premios"), std::min(days + 1, best_category)));
    for (const Ref<Text>& text : total_texts) text->set_number(0);

    myautofire = find_component<AutoFireCS>();
    myautofire->isfiring = true;
    for (int box = 0; box < first_boxes; ++box) createCaja();
}

void MODEBONUS::createCaja() {
    const Vec3 place{random_int(-43, 65), random_int(10, 20), random_int(-17, 43)};
    const Vec3 tumble{random_float(0, 360), random_float(0, 360), random_float(0, 360)};
    instantiate(secretbox_template, place, from_euler(tumble));
}

void MODEBONUS::startbonus() {
    // Four boxes a second come on top of the first 20, so a clock of 30 adds roughly 120.
    every(0.25f, 0.25f, "createCaja", &MODEBONUS::createCaja);
    every(1, 1, "pasaTiempo", &MODEBONUS::pasaTiempo);
    obj_start->set_active(false);
    myautofire->isfiring = false;
    myautofire->startgame();
}

void MODEBONUS::pasaTiempo() {
    // Zero is still shown for a full second: from 30, ticks 1 to 30 show 29 down to 0, and tick 31
    // ends the round.
    if (--TimeCrono >= 0) return timecrono_text->set_number(TimeCrono);

    // Stops the boxes as well as the clock, so the closing steps below run only once.
    cancel_all_timers();
    myautofire->final(true);
    for (const Ref<Object>& part :
         {myautofire->btn_fire, myautofire->btn_zoom, myautofire->btn_recargarmanual, panel_tiempo}) {
        part->set_active(false);
    }
    obj_finish->set_active(true);
    tween_move_to(*panel_premios, pointB->position(), {.time = 1, .delay = 0.1f, .ease = Ease::out_cubic});
}

void MODEBONUS::addpremio(Prize tipopremio, int cantidad) {
    // The round has a total for the six prizes of its boxes, and for nothing else.
    if (tipopremio < Prize::money || tipopremio > Prize::dogs) return;
    // Subtracting 1 turns the prize's value into a slot, so value 1 uses slot 0, and total_texts
    // needs a text for each prize let through above. A prize not yet in totals starts at 0 there
    // before cantidad is added.
    total_texts.at(static_cast<int>(tipopremio) - 1)->set_number(totals[tipopremio] += cantidad);
}

void MODEBONUS::salir() {
    // Clearing the flag and testing its old value lets the payment happen once: a second press
    // finds it false and returns before pay_prize.
    if (!std::exchange(cinderwake().MODE_BONUS, false)) return;
    for (const auto& [prize, amount] : totals) pay_prize(prize, amount);
    const Ref<ui_loading_scene> overlay = find_component<ui_loading_scene>();
    // Without a loading overlay in the scene, the menu is loaded directly.
    overlay ? overlay->LoadScene("main") : load_scene("main");
}

}  // namespace ashfall
