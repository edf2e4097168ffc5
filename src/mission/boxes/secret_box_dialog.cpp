/*
 * Runs the dialog of a secret box from its appearance to its end. on_start suspends the game and
 * holds the mission; the player then either closes the box unopened or opens it, which pays the
 * prize after a short animation and brings up the OK button. close_box lets the mission go on and
 * destroys the dialog. The prize and the status to return to are read from the box, so it has to
 * outlive the dialog.
 */
#include "mission/boxes/secret_box_dialog.h"

#include "core/save/save_store.h"
#include "core/state/game_state.h"
#include "core/text/language.h"
#include "mission/boxes/secret_box.h"
#include "mission/controller/scene_controller.h"
#include "mission/vehicles/helicopter.h"
#include "platform/animation/tween.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "services/metrics.h"
#include "weapon/controller/weapon_controller.h"

namespace ashfall {
namespace {

// `metricas().played_secretbox_abierto`.
constexpr int box_opened = 1;
constexpr int box_closed = 2;

}  // namespace

void boxhelp_ui::describe(Schema& schema) {
    schema.field("secret_box", &boxhelp_ui::secret_box);
    schema.field("btn_open", &boxhelp_ui::btn_open);
    schema.field("btn_close", &boxhelp_ui::btn_close);
    schema.field("btn_ok", &boxhelp_ui::btn_ok);
    schema.field("icon", &boxhelp_ui::icon);
    schema.field("title_text", &boxhelp_ui::title_text);
    schema.field("mensaje_text", &boxhelp_ui::mensaje_text);
    schema.field("valor_text", &boxhelp_ui::valor_text);
    schema.message("open_box", &boxhelp_ui::open_box);
    schema.message("close_box", &boxhelp_ui::close_box);
}

void boxhelp_ui::on_start() {
    // The scene must contain a createmutantes, as it is used here without a check. The box is not
    // read in this method, because boxhelp sets it only after instantiating the dialog.
    mycreatemutantes = find_component<createmutantes>();
    myautofire = mycreatemutantes->autofirecs;
    cinderwake().status_game = GameStatus::suspended;
    hold_mission(true);

    btn_ok->set_active(false);
    valor_text->object().set_active(false);
    icon->object().set_active(false);
    title_text->set_text(load_language().gettext("SECRET BOX FOUND!"));
    mensaje_text->set_text(load_language().gettext("THIS BOX COULD CONTAINS POSITIVE OR NEGATIVE ITEMS"));
    tween_rotate_by(*secret_box, {0, 360, 0}, {.time = 10, .ease = Ease::linear, .repeat = Repeat::loop});
    ++metricas().played_secretbox_encontrados;
}

void boxhelp_ui::hold_mission(bool held) {
    // Sets both flags to the same value, so one call with true and one with false form a pair.
    myautofire->isfiring = cinderwake().is_ui_window_opened = held;
    held ? mycreatemutantes->freezeAllanimations() : mycreatemutantes->UnfreezeAllanimations();
    const auto helicopter = find_component<HelicopterController>();
    // Once the mission is over the helicopter is left as it is, even when the dialog closes.
    if (helicopter && cinderwake().status_game != GameStatus::over) helicopter->pause_helicopter(held);
}

void boxhelp_ui::open_box() {
    tween_scale_to(*secret_box, Vec3(1), {.time = 1, .ease = Ease::linear});
    // Both buttons go at once, so the box can be neither opened twice nor closed in the second
    // before the prize is paid. That second matches the length of the scaling.
    btn_open->set_active(false);
    btn_close->set_active(false);
    after(1, "open_box2", &boxhelp_ui::open_box2);
    metricas().played_secretbox_abierto = box_opened;
}

void boxhelp_ui::open_box2() {
    pay_prize(box->tipo_premio, box->premio_valor);
    // This total is for money alone; the amount of any other prize is a number of items.
    if (box->tipo_premio == Prize::money) cinderwake().secretbox_dinero_conseguido += box->premio_valor;
    SaveLoadData::saveIntIncremental(save_key::secret_boxes_opened);
    metricas().played_secretbox_contenido = box->premio_valor;
    metricas().played_secretbox_tipo = static_cast<int>(box->tipo_premio) - 1;  // Boxes count from 0.
    myautofire->update_powers_from_secretbox();

    icon->set_image(prize_icon(box->tipo_premio));
    icon->object().set_active(true);
    valor_text->set_number(box->premio_valor);
    valor_text->object().set_active(true);
    // The OK button appears last, when the prize has been paid and shown.
    btn_ok->set_active(true);
}

void boxhelp_ui::close_box() {
    // A second press would otherwise restore the status and reload once more.
    if (std::exchange(is_closed, true)) return;
    // The car drives on behind the dialog and can end the mission, which then stays over.
    if (cinderwake().status_game != GameStatus::over) cinderwake().status_game = box->oldstatus;
    // Comes after the status is settled, because hold_mission looks at it to decide about the
    // helicopter.
    hold_mission(false);
    if (box->reload_after) myautofire->action_recarga();
    metricas().played_secretbox_abierto = box_closed;
    object().destroy();
}

}  // namespace ashfall
